#pragma once

// The web view of the donation page comes from a plugin loaded on first use,
// so that a user who never opens the page never carries a browser engine.

#include <QtPlugin>

class QUrl;
class QWidget;

class WebViewFactory
{
public:
    virtual ~WebViewFactory() = default;
    // A view, child of parent, with the signals loadProgress(int) and
    // loadFinished(bool).
    virtual QWidget *createView(QWidget *parent) = 0;
    // Shows url; an empty url blanks the view.
    virtual void load(QWidget *view, const QUrl &url) = 0;
};

#define WebViewFactory_iid "id.sundrela.rididiri.WebViewFactory/1.0"
Q_DECLARE_INTERFACE(WebViewFactory, WebViewFactory_iid)

#pragma once

#include "ui/webviewfactory.h"

#include <QObject>

class WebEngineViewFactory : public QObject, public WebViewFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebViewFactory_iid)
    Q_INTERFACES(WebViewFactory)

public:
    QWidget *createView(QWidget *parent) override;
    void load(QWidget *view, const QUrl &url) override;
};

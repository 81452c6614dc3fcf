#include "webengineviewfactory.h"

#include <QWebEngineView>

#include <unistd.h>

QWidget *WebEngineViewFactory::createView(QWidget *parent)
{
    // The browser engine refuses to start its sandbox as root; without this
    // the page would stay blank for a root session.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return new QWebEngineView(parent);
}

void WebEngineViewFactory::load(QWidget *view, const QUrl &url)
{
    if (auto *web = qobject_cast<QWebEngineView *>(view))
        web->setUrl(url);
}

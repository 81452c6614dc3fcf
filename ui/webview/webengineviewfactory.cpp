#include "ui/webview/webengineviewfactory.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWebEngineView>

#include <unistd.h>

// Exported by QtGui, declared only in its private headers.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

// The browser needs the application-wide shared GL context. Asking for it
// at start-up would load the GL stack (some 50 MB) for every user, so the
// plugin provides it the first time a page is shown.
void ensureSharedContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace

QWidget *WebEngineViewFactory::createView(QWidget *parent)
{
    // The browser engine refuses to start its sandbox as root; without this
    // the page would stay blank for a root session.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ensureSharedContext();
    return new QWebEngineView(parent);
}

void WebEngineViewFactory::load(QWidget *view, const QUrl &url)
{
    if (auto *web = qobject_cast<QWebEngineView *>(view))
        web->setUrl(url);
}

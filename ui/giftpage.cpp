#include "ui/giftpage.h"

#include "ui/button.h"
#include "ui/onlinecheck.h"
#include "ui/webviewfactory.h"

#include "storage/datafolder.h"
#include "storage/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPluginLoader>
#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QString PluginFile = QStringLiteral("libsd_webview.so");

// The program's plugins folder is on the library path (set at start-up);
// an installed copy lives in the library folder.
WebViewFactory *loadFactory()
{
    QStringList folders = QCoreApplication::libraryPaths();
    folders.append(QStringLiteral(SD_PLUGIN_INSTALL_DIR));
    for (const QString &folder : std::as_const(folders)) {
        const QString path = QDir(folder).filePath(PluginFile);
        if (!QFileInfo::exists(path))
            continue;
        QPluginLoader loader(path);
        if (auto *factory = qobject_cast<WebViewFactory *>(loader.instance()))
            return factory;
    }
    return nullptr;
}

} // namespace

const char *const GiftPage::DefaultAddress = "https://sundrela.id/giftwall.html";

GiftPage::GiftPage(QWidget *parent)
    : QWidget(parent)
    , layout(new QVBoxLayout(this))
    , progressBar(new QProgressBar(this))
    , back(new Button(this))
    , onlineCheck(isOnline)
{
    back->setPixmap(QPixmap(":/btnBackToMain.png"));
    back->resize(35, 35);
    back->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    back->setToolTip(tr("Kembali ke halaman utama"));
    progressBar->setRange(0, 100);
    progressBar->hide();

    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1); // the view takes this place when it exists
    layout->addSpacing(5);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(back);
    row->addStretch();
    row->addWidget(progressBar);
    layout->addLayout(row);

    connect(back, &Button::clicked, this, &GiftPage::backClicked);
    // Also while the browser has the keys.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &GiftPage::backClicked);
}

QUrl GiftPage::address() const
{
    Settings settings(settingsFilePath());
    return QUrl(settings.value("Calendar/GiftWallUrl", QString::fromLatin1(DefaultAddress)).toString());
}

bool GiftPage::ensureView()
{
    if (view)
        return factory != nullptr;
    factory = loadFactory();
    if (factory) {
        view = factory->createView(this);
        connect(view, SIGNAL(loadProgress(int)), this, SLOT(updateProgressBar(int)));
        connect(view, SIGNAL(loadFinished(bool)), this, SLOT(loadWebPageFinished(bool)));
    } else {
        auto *missing = new QLabel(tr("Halaman ini memerlukan Qt WebEngine, yang belum terpasang."), this);
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        view = missing;
    }
    delete layout->takeAt(0);
    layout->insertWidget(0, view, 1);
    return factory != nullptr;
}

void GiftPage::open()
{
    const bool haveBrowser = ensureView();
    if (onlineCheck()) {
        if (haveBrowser)
            factory->load(view, address());
        return;
    }
    if (haveBrowser)
        factory->load(view, QUrl());
    loadWebPageFinished(false);
    QMessageBox::information(window(), tr("Error"), tr("Maaf, memerlukan koneksi internet!"), QMessageBox::Ok);
}

void GiftPage::updateProgressBar(int value)
{
    if (!progressBar->isVisible())
        progressBar->show();
    progressBar->setValue(value);
}

void GiftPage::loadWebPageFinished(bool)
{
    progressBar->hide();
}

#pragma once

// The donation page: a web page of ours in an embedded view, a progress bar
// while it loads and a button back to the month page. The browser is loaded
// as a plugin the first time the page opens.

#include <QUrl>
#include <QWidget>

#include <functional>

class Button;
class QProgressBar;
class QVBoxLayout;
class WebViewFactory;

class GiftPage : public QWidget
{
    Q_OBJECT

public:
    // Overridable with the settings key "Calendar/GiftWallUrl".
    static const char *const DefaultAddress;

    explicit GiftPage(QWidget *parent = nullptr);

    QUrl address() const;
    Button *backButton() const { return back; }
    QProgressBar *progress() const { return progressBar; }
    // Null until the page was opened once (or when no browser is installed).
    QWidget *webView() const { return view; }

    // Replaces the network check (tests).
    void setOnlineCheck(std::function<bool()> check) { onlineCheck = std::move(check); }

public slots:
    // Loads the page when online; otherwise blanks it and says so.
    void open();
    void updateProgressBar(int value);
    void loadWebPageFinished(bool ok);

signals:
    void backClicked();

private:
    bool ensureView();

    QVBoxLayout *layout;
    QWidget *view = nullptr;
    WebViewFactory *factory = nullptr;
    QProgressBar *progressBar;
    Button *back;
    std::function<bool()> onlineCheck;
};

#pragma once

// Message boxes are modal: a test arms its answers before the action that
// opens them. The answers wait for each box in the nested event loop, keep
// what it showed and press the given button.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <vector>

namespace testui {

struct BoxSeen
{
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// Answers the next boxes, one button each, within five seconds; entry i is
// filled in when box i has been answered.
inline std::shared_ptr<std::vector<BoxSeen>> answerNextBoxes(const std::vector<QMessageBox::StandardButton> &buttons)
{
    auto seen = std::make_shared<std::vector<BoxSeen>>(buttons.size());
    auto answered = std::make_shared<QPointer<QMessageBox>>();
    auto next = std::make_shared<std::size_t>(0);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // A newer answer replaces one still waiting for a box that never came.
    static QPointer<QTimer> waiting;
    delete waiting.data();
    auto *timer = new QTimer;
    waiting = timer;
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == answered->data()) {
            if (clock->elapsed() > 5000)
                timer->deleteLater();
            return;
        }
        BoxSeen &entry = (*seen)[*next];
        entry.shown = true;
        entry.icon = box->icon();
        entry.title = box->windowTitle();
        entry.text = box->text();
        *answered = box;
        const QMessageBox::StandardButton button = buttons[*next];
        if (++*next == buttons.size())
            timer->deleteLater();
        if (QAbstractButton *b = box->button(button))
            b->click();
        else
            box->reject();
    });
    timer->start(10);
    return seen;
}

inline std::shared_ptr<BoxSeen> answerNextBox(QMessageBox::StandardButton button)
{
    auto seen = answerNextBoxes({button});
    return std::shared_ptr<BoxSeen>(seen, &seen->front());
}

} // namespace testui

#pragma once

#include <QTextEdit>

// A plain-text edit that holds at most maxLength() characters (-1: no
// limit). Typing stops at the limit; a longer paste is cut to it.
class TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextEdit(QWidget *parent = nullptr);
    TextEdit(QWidget *parent, int maxLength);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength);

public slots:
    void checkWhenTextChanged();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    bool isFull() const;
    static bool insertsText(const QKeyEvent *e);

    int m_maxLength = -1;
};

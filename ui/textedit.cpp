#include "ui/textedit.h"

#include <QKeyEvent>
#include <QTextCursor>

TextEdit::TextEdit(QWidget *parent)
    : TextEdit(parent, -1)
{
}

TextEdit::TextEdit(QWidget *parent, int maxLength)
    : QTextEdit(parent)
    , m_maxLength(maxLength)
{
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, &TextEdit::checkWhenTextChanged);
}

void TextEdit::setMaxLength(int maxLength)
{
    m_maxLength = maxLength;
    checkWhenTextChanged();
}

void TextEdit::checkWhenTextChanged()
{
    if (m_maxLength == -1)
        return;
    const QString text = toPlainText();
    if (text.size() <= m_maxLength)
        return;
    setPlainText(text.left(m_maxLength));
    moveCursor(QTextCursor::End);
}

bool TextEdit::isFull() const
{
    return m_maxLength != -1 && toPlainText().size() >= m_maxLength;
}

// At the limit only the keys that would add characters are refused; moving,
// selecting, copying and deleting still work in a full field.
bool TextEdit::insertsText(const QKeyEvent *e)
{
    if (e->matches(QKeySequence::Paste))
        return true;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return true;
    default:
        break;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = e->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

void TextEdit::keyPressEvent(QKeyEvent *e)
{
    if (isFull() && insertsText(e)) {
        e->ignore();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TextEdit::keyReleaseEvent(QKeyEvent *e)
{
    if (isFull() && insertsText(e)) {
        e->ignore();
        return;
    }
    QTextEdit::keyReleaseEvent(e);
}

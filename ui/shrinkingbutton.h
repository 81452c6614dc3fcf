#pragma once

#include "ui/button.h"

// A small title-bar button whose image shrinks under the mouse instead of
// lighting up.
class ShrinkingButton : public Button
{
    Q_OBJECT

public:
    explicit ShrinkingButton(QWidget *parent = nullptr);

    void setPixmap(const QPixmap &pixmap);

protected:
    bool event(QEvent *e) override;

    QPixmap unscaledPixmap;
};

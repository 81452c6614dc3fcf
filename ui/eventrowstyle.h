#pragma once

#include <QVariant>

// How both event tables mark a row: the memo or rerainan icon by TipeEvent,
// bold for a local or national holiday, red for a national one. Each gives
// an invalid value when the row is not marked.
namespace EventRowStyle {
QVariant decoration(int tipeEvent);
QVariant font(int tipeLibur);
QVariant foreground(int tipeLibur);
} // namespace EventRowStyle

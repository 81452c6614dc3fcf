#pragma once

// Why a CalDAV request got no usable answer, in the words the program
// shows (Indonesian), and what the user can do about it. Qt's own network
// error texts are English and name no remedy.

#include <QNetworkReply>
#include <QString>

struct DavResponse;

// One line for a network failure; `fallback` (Qt's text) for the rare ones.
QString networkErrorText(QNetworkReply::NetworkError error, const QString &fallback);

// What to try next after this answer; empty when nothing helps but waiting.
QString davAdvice(const DavResponse &response);

#pragma once

// Qt's own texts (the standard buttons, the message and file dialogs) in the
// program's language. Debian's Qt 6.4 has no Indonesian translation of them,
// so the program carries one of its own.

class QObject;
class QTranslator;

// Where the default locale is Indonesian, installs the translation of Qt's
// texts on the application and returns it (owned by `owner`; deleting it
// takes it off again); otherwise does nothing and returns nullptr.
QTranslator *installQtTranslation(QObject *owner);

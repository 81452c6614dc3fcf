#include "app/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator *installQtTranslation(QObject *owner)
{
    const QLocale locale;
    if (locale.language() != QLocale::Indonesian)
        return nullptr;
    auto *ours = new QTranslator(owner);
    if (!ours->load(QStringLiteral(":/translations/qt_id.qm"))) {
        delete ours;
        return nullptr;
    }
    // A later Qt that brings its own translation fills in whatever ours
    // leaves out; ours, installed last, is asked first.
    auto *qts = new QTranslator(ours);
    if (qts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qts);
    else
        delete qts;
    QCoreApplication::installTranslator(ours);
    return ours;
}

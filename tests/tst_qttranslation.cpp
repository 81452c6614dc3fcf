// Qt's own texts in the program's language: under an Indonesian locale the
// standard buttons and the file dialog speak Indonesian, elsewhere they stay
// as Qt has them.

#include "app/qttranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTimer>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

namespace {

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Every text a user reads in a dialog: titles, labels, buttons, group
// titles, list entries, actions and tool tips, in a fixed order.
QStringList textsOf(QWidget *dialog)
{
    QStringList texts{dialog->windowTitle()};
    const auto add = [&texts](const QString &text) {
        if (!plain(text).trimmed().isEmpty())
            texts += plain(text);
    };
    QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    widgets.prepend(dialog);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisibleTo(dialog) && w != dialog)
            continue;
        add(w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(button->text());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            add(group->title());
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        }
        for (QAction *action : w->actions()) {
            add(action->text());
            add(action->toolTip());
        }
    }
    return texts;
}

// The same in both languages by nature: percentages and numbers, folder
// paths, unit abbreviations, the two typographic units named after people, and paper
// names as printed on the packs.
bool sameInBothLanguages(const QString &text)
{
    static const QRegularExpression numeric(QStringLiteral("^[0-9 %().x,/]*$"));
    static const QStringList names{"OK", "mm", "Didot (DD)", "Cicero (CC)"};
    static const QRegularExpression paper(QStringLiteral(
        "^(A|B|JIS B|ANSI |Envelope |PRC |Architect |Super |Letter|Legal|Ledger|Tabloid|Executive|Folio|"
        "Quarto|Statement|Note|Postcard|Double Postcard|Fan-fold)"));
    const bool path = text.startsWith(QLatin1Char('/'));
    return path || numeric.match(text).hasMatch() || names.contains(text) || paper.match(text).hasMatch();
}

QWidget *makePrintDialog(const QString &which, QPrinter *printer)
{
    if (which == QLatin1String("preview"))
        return new QPrintPreviewDialog(printer);
    if (which == QLatin1String("setup"))
        return new QPageSetupDialog(printer);
    auto *dialog = new QPrintDialog(printer);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialog->setOption(QAbstractPrintDialog::PrintSelection);
    dialog->setMinMax(1, 12);
    return dialog;
}

// Every page of every tab, tab titles included: a page not on show is
// still a page the user opens.
QStringList textsOfAllTabs(QWidget *dialog)
{
    QStringList texts = textsOf(dialog);
    const auto tabWidgets = dialog->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : tabWidgets) {
        if (!tabs->isVisibleTo(dialog))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            texts += plain(tabs->tabText(i));
            tabs->setCurrentIndex(i);
            texts += textsOf(tabs->widget(i));
        }
    }
    return texts;
}

QPushButton *buttonNamed(QWidget *dialog, const QString &text)
{
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->objectName() == text || plain(button->text()) == text)
            return button;
    }
    return nullptr;
}

// The texts of the modal dialog that clicking `button` opens; it is closed
// again unanswered.
QStringList textsOfModal(QAbstractButton *button)
{
    QStringList texts;
    QTimer::singleShot(0, button, [&texts] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            texts = textsOfAllTabs(modal);
            modal->close();
        }
    });
    button->click();
    return texts;
}

// The print dialog as the preview's "Print" opens it: the dialog itself
// with its options shown, the printer's properties, and the question when
// the PDF file exists. Qt gives the Print and Options buttons no names, so
// they are found by their text in either language.
QStringList textsOfPrintDialog(const QString &which, QWidget *dialog, const QString &existingFile)
{
    QPushButton *options = buttonNamed(dialog, QStringLiteral("Options >>"));
    if (!options)
        options = buttonNamed(dialog, QStringLiteral("Opsi >>"));
    if (options)
        options->click();
    if (which == QLatin1String("print"))
        return textsOfAllTabs(dialog);
    if (which == QLatin1String("properties"))
        return textsOfModal(buttonNamed(dialog, QStringLiteral("properties")));
    if (which == QLatin1String("browse"))
        return textsOfModal(dialog->findChild<QAbstractButton *>(QStringLiteral("fileBrowser")));
    dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(existingFile);
    QPushButton *print = buttonNamed(dialog, QStringLiteral("Print"));
    if (!print)
        print = buttonNamed(dialog, QStringLiteral("Cetak"));
    return print ? textsOfModal(print) : QStringList();
}

QStringList textsOfDialog(const QString &which, QPrinter *printer, const QString &existingFile)
{
    QScopedPointer<QWidget> dialog(makePrintDialog(which, printer));
    dialog->show();
    if (which == QLatin1String("preview") || which == QLatin1String("setup"))
        return textsOf(dialog.data());
    return textsOfPrintDialog(which, dialog.data(), existingFile);
}

} // namespace

class tst_QtTranslation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void questionButtons_data();
    void questionButtons();
    void fileDialog_data();
    void fileDialog();
    void followsSystemLocale();
    void printDialogs_data();
    void printDialogs();

private:
    QTranslator *m_translator = nullptr;
    void useLocale(const QLocale &locale);
};

void tst_QtTranslation::useLocale(const QLocale &locale)
{
    QLocale::setDefault(locale);
    m_translator = installQtTranslation(qApp);
}

void tst_QtTranslation::cleanup()
{
    delete m_translator;
    m_translator = nullptr;
    QLocale::setDefault(QLocale::system());
}

void tst_QtTranslation::questionButtons_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Indonesian") << QLocale(QLocale::Indonesian, QLocale::Indonesia) << true << "Ya" << "Tidak" << "Batal";
    QTest::newRow("C") << QLocale::c() << false << "Yes" << "No" << "Cancel";
    QTest::newRow("German: no translation of ours") << QLocale(QLocale::German) << false << "Yes" << "No" << "Cancel";
}

void tst_QtTranslation::questionButtons()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, installed);
    useLocale(locale);
    QCOMPARE(m_translator != nullptr, installed);

    QMessageBox box(QMessageBox::Question, "Hapus", "Hapus acara ini?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QTEST(plain(box.button(QMessageBox::Yes)->text()), "yes");
    QTEST(plain(box.button(QMessageBox::No)->text()), "no");
    QTEST(plain(box.button(QMessageBox::Cancel)->text()), "cancel");
}

void tst_QtTranslation::fileDialog_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("nameColumn");
    QTest::newRow("Indonesian") << QLocale(QLocale::Indonesian, QLocale::Indonesia) << "Lihat di:"
                                << "Nama berkas:" << "Jenis berkas:" << "Simpan" << "Nama";
    QTest::newRow("C") << QLocale::c() << "Look in:" << "File name:" << "Files of type:" << "Save" << "Name";
}

void tst_QtTranslation::fileDialog()
{
    QFETCH(QLocale, locale);
    useLocale(locale);
    // Qt's own dialog, as on a desktop without a native one.
    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QTEST(plain(dialog.findChild<QLabel *>("lookInLabel")->text()), "lookIn");
    QTEST(plain(dialog.findChild<QLabel *>("fileNameLabel")->text()), "fileName");
    QTEST(plain(dialog.findChild<QLabel *>("fileTypeLabel")->text()), "fileType");
    auto *buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
    QVERIFY(buttons);
    QTEST(plain(buttons->button(QDialogButtonBox::Save)->text()), "save");
    auto *tree = dialog.findChild<QTreeView *>("treeView");
    QVERIFY(tree);
    QTEST(tree->model()->headerData(0, Qt::Horizontal).toString(), "nameColumn");
}

void tst_QtTranslation::followsSystemLocale()
{
    // ctest runs this with LANG=id_ID.UTF-8: Qt reads the locale from the
    // environment, whether or not the system has it generated.
    if (QLocale::system().language() != QLocale::Indonesian)
        QSKIP("the system locale is not Indonesian (run with LANG=id_ID.UTF-8)");
    m_translator = installQtTranslation(qApp);
    QVERIFY(m_translator);
    QMessageBox box(QMessageBox::Question, "Hapus", "Hapus acara ini?", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(plain(box.button(QMessageBox::Yes)->text()), QString("Ya"));
    QCOMPARE(plain(box.button(QMessageBox::No)->text()), QString("Tidak"));
}

void tst_QtTranslation::printDialogs_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QStringList>("expected");
    // Words of Microsoft's and LibreOffice's Indonesian print dialogs.
    QTest::newRow("print preview") << "preview"
                                   << QStringList{"Pratinjau Cetak", "Perbesar", "Perkecil", "Pengaturan halaman"};
    QTest::newRow("page setup") << "setup" << QStringList{"Ukuran kertas:", "Orientasi", "Potret", "Lanskap"};
    QTest::newRow("print dialog") << "print"
                                  << QStringList{"Cetak", "Cetak ke Berkas (PDF)", "Properti", "Opsi <<", "Salinan",
                                                 "Rentang cetak", "Halaman dari", "Susun", "Mode Warna",
                                                 "Skala abu-abu", "Cetak Bolak-balik"};
    QTest::newRow("printer properties") << "properties"
                                        << QStringList{"Properti Pencetak", "Halaman", "Opsi Tugas",
                                                       "Jadwal cetak:", "Ukuran kertas:"};
    QTest::newRow("output file") << "browse" << QStringList{"Cetak ke Berkas ...", "Lihat di:", "Nama berkas:"};
    QTest::newRow("file exists") << "overwrite" << QStringList{"Ya", "Tidak"};
}

// Walks the dialog once as Qt has it and once in Indonesian: a text the
// translation left as it was is a text the user reads in English.
void tst_QtTranslation::printDialogs()
{
    QFETCH(QString, which);
    QFETCH(QStringList, expected);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    QTemporaryFile existing;
    QVERIFY(existing.open());

    const QStringList before = textsOfDialog(which, &printer, existing.fileName());

    useLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    QVERIFY(m_translator);
    const QStringList after = textsOfDialog(which, &printer, existing.fileName());

    QVERIFY(!before.isEmpty());
    QCOMPARE(after.size(), before.size());
    QStringList untranslated;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] == after[i] && !sameInBothLanguages(before[i]))
            untranslated += before[i];
    }
    untranslated.removeDuplicates();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
    for (const QString &text : expected)
        QVERIFY2(after.contains(text), qPrintable(text));
}

QTEST_MAIN(tst_QtTranslation)
#include "tst_qttranslation.moc"

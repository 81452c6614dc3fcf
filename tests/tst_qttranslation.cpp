// Qt's own texts in the program's language: under an Indonesian locale the
// standard buttons and the file dialog speak Indonesian, elsewhere they stay
// as Qt has them.

#include "app/qttranslation.h"

#include <QAbstractButton>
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

QTEST_MAIN(tst_QtTranslation)
#include "tst_qttranslation.moc"

/*
 * Writes offline scan documents to disk, edits them through the dialog, alone or from the upload
 * page, and reads the files back. Test data goes from drawn pictures into a ScanImageSet, then to
 * its string form and into a DataFile. Modal windows are driven by handlers given to
 * whenModalShown(), which must be registered before the action that opens the window, because that
 * action returns only after the window has closed. The tests share the offline files, which are
 * cleared before and after each one.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/imagehelpers.h"
#include "app/thememanager.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/uploadmodel.h"
#include "cloud/uploadwidget.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "document/scanimageset.h"
#include "scan/editimagewindow.h"
#include "scan/editofflineexpdialog.h"
#include "scan/imageareawidget.h"
#include "tests/app/modaldialog.h"
#include "tests/cloud/offlinefiles.h"
#include "ui_editofflineexpdialog.h"

#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// A grey finger picture with a bright blob centred at (cx, cy); none when
// radius is 0.
QImage offlineFingerPicture(int cx, int cy, int radius)
{
    QImage image(320, 240, QImage::Format_Indexed8);
    setGrayColorTable(image);
    image.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // Compares squared distances, with the rim left out. For radius 30, a pixel 29 to the
            // side is lit (841 < 900) and one 30 to the side is not; for radius 0 even the centre
            // fails, as 0 < 0 is false.
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < radius * radius)
                line[x] = 200;
        }
    }
    return image;
}

// The offline image data of a scan: one picture per (slot, finger).
QString offlineImageData(const QList<QPair<int, int>> &pictures)
{
    ScanImageSet set;
    for (const auto &picture : pictures) {
        // The stored centre, (160, 120), differs from where the blob is drawn: slot 1 has its blob
        // at x = 100 + 10 * 1 = 110. A test can thus tell a newly measured centre from the one
        // stored here.
        Ellipse ellipse;
        ellipse.setCx(160);
        ellipse.setCy(120);
        set.addImage(picture.first, picture.second, &ellipse,
                     offlineFingerPicture(100 + 10 * picture.first, 120, 30), QString());
    }
    return set.toOfflineDataString();
}

// Writes a file of the given type first, then loads it, swaps in the image data and saves it to
// the same path. Returns an empty string when loading or saving fails.
QString offlineDocument(const QString &name, ExperimentTypes::Type type, const QString &data)
{
    const QString path = OfflineFiles::write(name, type, QStringLiteral("Anna"), 1);
    DataFile document;
    if (!document.load(path))
        return QString();
    document.setOfflineDataString(data);
    return document.saveFile() ? path : QString();
}

// Does nothing unless the environment variable names a directory, so ordinary runs write no
// pictures. The theme is part of the name, as in editofflineexpdialog_fullscan_dark.png, which
// keeps the light and dark shots apart.
void offlineSaveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (dir.isEmpty())
        return;
    const QString theme
            = ThemeManager::isDarkApplied() ? QStringLiteral("dark") : QStringLiteral("light");
    widget->grab().save(QStringLiteral("%1/editofflineexpdialog_%2_%3.png").arg(dir, name, theme));
}

// Paints over the editor's whole picture with black and saves.
void offlineEraseAndSave(EditImageWindow *window)
{
    ImageAreaWidget *area = window->imageArea();
    area->setPaintColor(Qt::black);
    area->setBrushSize(40);
    // Horizontal strokes 12 pixels apart, with a brush size of 40, overlap and leave no unpainted
    // strip between them. They run from x = 1 to width - 2, so press and release both land inside
    // the widget.
    for (int y = 2; y < area->height(); y += 12) {
        QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
        QTest::mouseMove(area, QPoint(area->width() - 2, y));
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(area->width() - 2, y));
    }
    // This click also closes the editor, which lets the call that opened it return.
    QTest::mouseClick(window->findChild<QToolButton *>(QStringLiteral("SaveAndCloseButton")),
                      Qt::LeftButton);
}

} // namespace

class TestEditOfflineExpDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // QtTest runs this after a failed test as well, and after each data row.
    void cleanup();

    void formAsBuilt();
    void typesWithImages_data();
    void typesWithImages();
    void otherTypesAreRefused_data();
    void otherTypesAreRefused();
    void oneFingerSeriesInAScrollArea();
    void editedImageIsSaved();
    void vanishedGlowTakesTheImageCentre();
    void saveOfAnotherTypeWritesNothing();
    void uploadPageEdit();
    void uploadPageWarnsWhenTheSaveFails();
    void rendersInBothThemes();
};

void TestEditOfflineExpDialog::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestEditOfflineExpDialog::init()
{
    OfflineFiles::removeAll();
}

// Besides the files, the content source singleton is dropped, so the next test does not inherit an
// instance made by this one.
void TestEditOfflineExpDialog::cleanup()
{
    OfflineFiles::removeAll();
    ContentSourceManager::destroyInstance();
}

void TestEditOfflineExpDialog::formAsBuilt()
{
    EditOfflineExpDialog dialog;
    Ui::EditOfflineExpDialog *ui = dialog.form();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit offline experiment"));
    QCOMPARE(dialog.size(), QSize(790, 500));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!ui->SaveButton->isEnabled());
    QCOMPARE(ui->SaveButton->text(), QStringLiteral("Save changes"));
    QCOMPARE(ui->SaveButton->property("class").toString(), QStringLiteral("btn-success"));
    QCOMPARE(ui->CloseButton->property("class").toString(), QStringLiteral("btn-danger"));
    QCOMPARE(ui->ContainerLayout->count(), 0);
    // The two buttons end the dialog without any code of its own.
    dialog.show();
    // No document is loaded, so the button is enabled by hand; a disabled button would ignore the
    // click.
    ui->SaveButton->setEnabled(true);
    QTest::mouseClick(ui->SaveButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepting hid the dialog, so it is shown again before the second button is tried. Its result
    // must then change from Accepted to Rejected.
    dialog.show();
    QTest::mouseClick(ui->CloseButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestEditOfflineExpDialog::typesWithImages_data()
{
    // The type travels as an int, a type QtTest can store without further registration, and is
    // cast back in the test.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panels");
    QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN) << 10;
    QTest::newRow("stress test") << int(ExperimentTypes::STRESSTEST_SCAN) << 2;
}

void TestEditOfflineExpDialog::typesWithImages()
{
    QFETCH(int, type);
    QFETCH(int, panels);
    QVERIFY(EditOfflineExpDialog::isTypeSupported(ExperimentTypes::Type(type)));
    // The full scan pairs slot i with finger i. The stress test has two slots, slot 0 with finger
    // 8 and slot 1 with finger 3, so slot and finger number cannot be mixed up unnoticed.
    QList<QPair<int, int>> pictures;
    for (int i = 0; i < panels; ++i)
        pictures << qMakePair(i, panels == 2 ? (i == 0 ? 8 : 3) : i);
    const QString path
            = offlineDocument("off_1.vdf", ExperimentTypes::Type(type), offlineImageData(pictures));
    QVERIFY(!path.isEmpty());
    DataFile document;
    QVERIFY(document.load(path));
    EditOfflineExpDialog dialog;
    QVERIFY(dialog.setDataFile(&document));
    FingersGridWidget *grid = dialog.grid();
    QVERIFY(grid);
    QCOMPARE(grid->panelCount(), panels);
    QCOMPARE(dialog.form()->ContainerLayout->indexOf(grid), 0);
    for (FingerPanel *panel : grid->panels()) {
        QVERIFY(!panel->isNull());
        // The dialog is never shown here, so isVisible() would be false for both buttons.
        // isHidden() tells whether a button itself was hidden, whatever its parent's state.
        QVERIFY(!panel->editButton()->isHidden());
        QVERIFY(panel->removeButton()->isHidden());
    }
    // A second call replaces the grid.
    QVERIFY(dialog.setDataFile(&document));
    QCOMPARE(dialog.form()->ContainerLayout->count(), 1);
}

void TestEditOfflineExpDialog::otherTypesAreRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("calibration") << int(ExperimentTypes::CALIBRATION_SCAN);
    QTest::newRow("environment") << int(ExperimentTypes::ENVIRONMENT_SCAN);
}

void TestEditOfflineExpDialog::otherTypesAreRefused()
{
    // The document carries a picture just as the accepted types do, so the type alone is the
    // ground for refusal.
    QFETCH(int, type);
    QVERIFY(!EditOfflineExpDialog::isTypeSupported(ExperimentTypes::Type(type)));
    const QString path
            = offlineDocument("off_1.vdf", ExperimentTypes::Type(type), offlineImageData({{0, 0}}));
    DataFile document;
    QVERIFY(document.load(path));
    EditOfflineExpDialog dialog;
    QVERIFY(!dialog.setDataFile(&document));
    // A refusal must leave no half-built grid behind: the layout stays empty and grid() is null.
    QCOMPARE(dialog.form()->ContainerLayout->count(), 0);
    QVERIFY(!dialog.grid());
}

void TestEditOfflineExpDialog::oneFingerSeriesInAScrollArea()
{
    // Seven slots that all hold finger 2: in this series the slot, not the finger, tells the
    // pictures apart.
    QList<QPair<int, int>> pictures;
    for (int i = 0; i < 7; ++i)
        pictures << qMakePair(i, 2);
    const QString path = offlineDocument("off_1.vdf", ExperimentTypes::ONEFINGER_SCAN,
                                         offlineImageData(pictures));
    DataFile document;
    QVERIFY(document.load(path));
    EditOfflineExpDialog dialog;
    QVERIFY(dialog.setDataFile(&document));
    dialog.show();
    // Widths are settled only once the window is really on screen, and the width compared below is
    // taken after that.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    FingersGridWidget *grid = dialog.grid();
    QCOMPARE(grid->panelCount(), 7);
    QVERIFY(grid->scrollArea());
    // For this type the layout holds the scroll area around the grid, not the grid itself as for
    // the full scan.
    QCOMPARE(dialog.form()->ContainerLayout->indexOf(grid->scrollArea()), 0);
    // Resizing fits the panels again once the resize has been handled.
    const int before = grid->panel(0)->width();
    dialog.resize(1200, 600);
    QTRY_VERIFY(grid->panel(0)->width() > before);
    // Four panels in a row share the width left after three gaps and 2 more pixels. With a width
    // of 1180 and a spacing of 6 that is (1180 - 18 - 2) / 4 = 290. The retrying compare gives the
    // event loop time to apply the new layout.
    const int expected = (grid->scrollArea()->width() - 3 * grid->gridLayout()->spacing() - 2) / 4;
    QTRY_COMPARE(grid->panel(0)->width(), expected);
    offlineSaveShot(&dialog, QStringLiteral("onefinger"));
}

void TestEditOfflineExpDialog::editedImageIsSaved()
{
    const QString path = offlineDocument("off_1.vdf", ExperimentTypes::STRESSTEST_SCAN,
                                         offlineImageData({{0, 8}, {1, 3}}));
    DataFile document;
    QVERIFY(document.load(path));
    EditOfflineExpDialog dialog;
    QVERIFY(dialog.setDataFile(&document));
    dialog.show();
    // Slot 1 has its blob at (110, 120), while its stored ellipse says (160, 120).
    FingerPanel *panel = dialog.grid()->panel(1);
    const QImage before = panel->image();

    // Cancelled: nothing changes.
    whenModalShown<EditImageWindow>([](EditImageWindow *window) { window->reject(); });
    // The click returns after the handler has rejected the editor, so the checks below see the
    // finished state and no editor may be left as a child of the dialog.
    QTest::mouseClick(panel->editButton(), Qt::LeftButton);
    QVERIFY(!dialog.form()->SaveButton->isEnabled());
    QCOMPARE(panel->image(), before);
    QVERIFY(dialog.findChildren<EditImageWindow *>().isEmpty());

    // Saved without a stroke: the centre becomes the measured centroid.
    bool noEllipse = false;
    // Capturing the local by reference works because the handler runs while the signal below is
    // still being handled. The button has to be looked at before accept() ends the editor.
    whenModalShown<EditImageWindow>([&noEllipse](EditImageWindow *window) {
        noEllipse
                = window->findChild<QToolButton *>(QStringLiteral("EditEllipseButton"))->isHidden();
        // Save is offered after a change only; the dialog accepted as it is.
        window->accept();
    });
    // A click on the picture edits as the edit button does.
    emit panel->clicked(panel->finger());
    // The picture has a stored ellipse, yet the editor shows no ellipse button: only the picture
    // is open to editing here.
    QVERIFY(noEllipse);
    QVERIFY(dialog.form()->SaveButton->isEnabled());
    Ellipse centre;
    QVERIFY(dialog.grid()->imageSet()->ellipseOf(1, &centre));
    // The centre moved from the stored 160 to the blob's 110. The tolerance of one pixel allows
    // for a centroid computed from discrete pixels.
    QVERIFY(qAbs(centre.cx() - 110) < 1.0);
    QVERIFY(qAbs(centre.cy() - 120) < 1.0);
    QCOMPARE(centre.axisA(), 0.0);

    // Up to here the edit lives in the dialog's image set; save() carries it into the document and
    // the file. A second DataFile reads it back, so the checks do not rest on what the first one
    // holds in memory.
    QVERIFY(dialog.save(&document));
    DataFile stored;
    QVERIFY(stored.load(path));
    QVERIFY(stored.isOffline());
    ScanImageSet set;
    QVERIFY(set.fromOfflineDataString(stored.offlineDataString()));
    // The whole set, edited and unedited images alike, in the set's order.
    QCOMPARE(set.indexes(), (QList<int>{0, 1}));
    // The finger numbers 8 and 3 must survive the round trip in their own slots, though only slot
    // 1 was edited.
    int tag = -1;
    QVERIFY(set.tagOf(0, tag));
    QCOMPARE(tag, 8);
    QVERIFY(set.tagOf(1, tag));
    QCOMPARE(tag, 3);
    Ellipse saved;
    QVERIFY(set.ellipseOf(1, &saved));
    QVERIFY(qAbs(saved.cx() - 110) < 1.0);
}

void TestEditOfflineExpDialog::vanishedGlowTakesTheImageCentre()
{
    const QString path = offlineDocument("off_1.vdf", ExperimentTypes::STRESSTEST_SCAN,
                                         offlineImageData({{0, 8}, {1, 3}}));
    DataFile document;
    QVERIFY(document.load(path));
    EditOfflineExpDialog dialog;
    QVERIFY(dialog.setDataFile(&document));
    dialog.show();
    whenModalShown<EditImageWindow>(&offlineEraseAndSave);
    // The handler paints the picture black and saves, so no bright pixel is left to measure a
    // centroid from.
    QTest::mouseClick(dialog.grid()->panel(0)->editButton(), Qt::LeftButton);
    QVERIFY(dialog.form()->SaveButton->isEnabled());
    QImage edited;
    QVERIFY(dialog.grid()->imageSet()->loadImage(0, edited));
    Ellipse centre;
    QVERIFY(dialog.grid()->imageSet()->ellipseOf(0, &centre));
    // The middle is derived from the edited picture's own size; for 320 by 240 it is (160, 120).
    // Dividing by 2.0 keeps the half pixel of an odd size.
    QCOMPARE(centre.cx(), edited.width() / 2.0);
    QCOMPARE(centre.cy(), edited.height() / 2.0);
}

void TestEditOfflineExpDialog::saveOfAnotherTypeWritesNothing()
{
    const QString path = offlineDocument("off_1.vdf", ExperimentTypes::STRESSTEST_SCAN,
                                         offlineImageData({{0, 8}, {1, 3}}));
    DataFile document;
    QVERIFY(document.load(path));
    EditOfflineExpDialog dialog;
    QVERIFY(dialog.setDataFile(&document));
    // Bytes, not parsed contents, are compared, so even a rewrite that changed a single byte would
    // show.
    const QByteArray before = TestSupport::fileBytes(path);
    // The file's type changed under the dialog: its data is not emptied.
    document.setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    // The type was changed in memory only. save() must refuse it although the dialog still holds a
    // filled grid from before.
    QVERIFY(!dialog.save(&document));
    QCOMPARE(TestSupport::fileBytes(path), before);
    QVERIFY(!document.offlineDataString().isEmpty());
    // Without a grid there is nothing to save either.
    EditOfflineExpDialog empty;
    // The type is set back to a supported one, so that the missing grid is the only reason left
    // for the second refusal.
    document.setExpType(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(!empty.save(&document));
    QCOMPARE(TestSupport::fileBytes(path), before);
}

void TestEditOfflineExpDialog::uploadPageEdit()
{
    // Both files are written before the page is created, so that its model can list them.
    const QString path = offlineDocument("off_1.vdf", ExperimentTypes::STRESSTEST_SCAN,
                                         offlineImageData({{0, 8}, {1, 3}}));
    const QString environment = offlineDocument("off_2.vdf", ExperimentTypes::ENVIRONMENT_SCAN,
                                                offlineImageData({{0, 0}}));
    QVERIFY(!environment.isEmpty());
    UploadWidget page;
    page.show();
    UploadModel *model = page.table()->findChild<UploadModel *>();
    QVERIFY(model);
    // The rows are found by path, since nothing here fixes the order of the two files in the
    // table.
    int row = -1;
    int environmentRow = -1;
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->path(i) == path)
            row = i;
        if (model->path(i) == environment)
            environmentRow = i;
    }
    QVERIFY(row >= 0);

    // A document the dialog cannot show: the load warning.
    QString warning;
    whenModalShown<QMessageBox>([&warning](QMessageBox *box) {
        warning = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    page.clickOnCell(UploadTableWidget::EditButton, environmentRow);
    QCOMPARE(warning, QStringLiteral("Error loading file %1").arg(environment));

    // Edited and saved: the file carries the new picture.
    const QByteArray before = TestSupport::fileBytes(path);
    QWidget *parent = nullptr;
    // Runs while the dialog is open inside clickOnCell(). It registers the editor's handler first
    // and then clicks edit, which blocks until the picture is painted over and saved. By the time
    // the click on Save is queued, the edit is complete.
    whenModalShown<EditOfflineExpDialog>([&parent](EditOfflineExpDialog *dialog) {
        parent = dialog->parentWidget();
        whenModalShown<EditImageWindow>(&offlineEraseAndSave);
        QTest::mouseClick(dialog->grid()->panel(0)->editButton(), Qt::LeftButton);
        // Queued so that this handler returns before the dialog closes. With the dialog as context
        // object, the call is dropped if the dialog is gone by then.
        QTimer::singleShot(0, dialog, [dialog] {
            QTest::mouseClick(dialog->form()->SaveButton, Qt::LeftButton);
        });
    });
    page.clickOnCell(UploadTableWidget::EditButton, row);
    // The parent was noted while the dialog existed; it no longer does here, as the check on the
    // page's children confirms.
    QCOMPARE(parent, &page);
    QVERIFY(TestSupport::fileBytes(path) != before);
    QCOMPARE(model->status(row), UploadItem::NOT_UPLOADED);
    QVERIFY(page.findChildren<EditOfflineExpDialog *>().isEmpty());
    DataFile stored;
    QVERIFY(stored.load(path));
    ScanImageSet set;
    QVERIFY(set.fromOfflineDataString(stored.offlineDataString()));
    QImage picture;
    QVERIFY(set.loadImage(0, picture));
    // The blob was drawn with grey 200, so a count of 0 at that level shows that the painted
    // picture, not the first one, reached the file.
    QCOMPARE(grayHistogram(picture).at(200), quint32(0));

    // Closed: nothing is written.
    const QByteArray saved = TestSupport::fileBytes(path);
    whenModalShown<EditOfflineExpDialog>([](EditOfflineExpDialog *dialog) { dialog->reject(); });
    page.clickOnCell(UploadTableWidget::EditButton, row);
    // Compared with the bytes after the edit, not with the first ones, since the file has changed
    // since then.
    QCOMPARE(TestSupport::fileBytes(path), saved);
}

void TestEditOfflineExpDialog::uploadPageWarnsWhenTheSaveFails()
{
    const QString path = offlineDocument("off_1.vdf", ExperimentTypes::STRESSTEST_SCAN,
                                         offlineImageData({{0, 8}, {1, 3}}));
    UploadWidget page;
    page.show();
    UploadModel *model = page.table()->findChild<UploadModel *>();
    // One file exists, so it must be in the first row; the next line confirms it.
    const int row = 0;
    QCOMPARE(model->path(row), path);
    // A status other than NOT_UPLOADED is set beforehand. After a successful edit the row would
    // read NOT_UPLOADED, so an unchanged error status proves that the failed save did not touch
    // it.
    model->setStatus(row, UploadItem::ERROR_UPLOAD, QStringLiteral("earlier failure"));
    QString warning;
    whenModalShown<EditOfflineExpDialog>([&](EditOfflineExpDialog *dialog) {
        // The file cannot be written any more.
        QFile::remove(path);
        // A directory now stands at the file's path, so it cannot be opened for writing. Removing
        // the file alone would not do, as a save could simply create it again.
        QDir().mkpath(path);
        // Nothing was edited, so Save is enabled by hand. The message box handler is registered
        // before the click, because the warning is modal too and would otherwise wait for an
        // answer.
        dialog->form()->SaveButton->setEnabled(true);
        whenModalShown<QMessageBox>([&warning](QMessageBox *box) {
            warning = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(dialog->form()->SaveButton, Qt::LeftButton);
    });
    page.clickOnCell(UploadTableWidget::EditButton, row);
    // Done before the checks: a failing QCOMPARE leaves the function at once and would leave the
    // directory behind for later tests.
    QDir(path).removeRecursively();
    QCOMPARE(warning, QStringLiteral("Error saving file %1").arg(path));
    // The row keeps its status.
    QCOMPARE(model->status(row), UploadItem::ERROR_UPLOAD);
}

void TestEditOfflineExpDialog::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    QList<QPair<int, int>> pictures;
    for (int i = 0; i < 10; ++i)
        pictures << qMakePair(i, i);
    const QString path
            = offlineDocument("off_1.vdf", ExperimentTypes::FULL_SCAN, offlineImageData(pictures));
    // Document and dialog are made anew for each theme, so the dialog is built with the theme
    // already applied and nothing carries over from the light round.
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        DataFile document;
        QVERIFY(document.load(path));
        EditOfflineExpDialog dialog;
        QVERIFY(dialog.setDataFile(&document));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (FingerPanel *panel : dialog.grid()->panels()) {
            // A panel left without a proper layout would be far smaller than 100 pixels; the check
            // covers the ten panels of a full scan in both themes.
            QVERIFY(panel->width() > 100);
            QVERIFY(panel->height() > 100);
        }
        offlineSaveShot(&dialog, QStringLiteral("fullscan"));
    }
    ThemeManager::release();
}

// The test class is declared with Q_OBJECT in this source file, so its moc file has to be included
// here, after the class.
VELMORA_TEST_MAIN(TestEditOfflineExpDialog)
#include "tst_editofflineexpdialog.moc"

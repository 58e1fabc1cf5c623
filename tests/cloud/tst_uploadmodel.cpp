/*
 * Checks UploadModel, the list of offline scan files to be sent, and UploadItem, the entry behind
 * a row. Most tests write files through OfflineFiles, call reload() and then drive the rows with
 * setStatus(); the counts, the first row still to send, the texts and the icons must follow from
 * the statuses. Rows are addressed by number, and their order rests on the last integer given to
 * write(): a larger one sorts first. cleanup() removes the files after each test so that the next
 * one starts with its own.
 */
#include "tests/cloud/listmodelfixture.h"
#include "tests/cloud/offlinefiles.h"

#include "app/iconsource.h"
#include "cloud/items/uploadmodel.h"

#include <QMetaEnum>

using namespace ListModelFixture;

class TestUploadModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void cleanup();

    void listsLoadableFilesOldestFirst();
    void namesAndEditability();
    void statusCountsAndReset();
    void statusColumnAndIcons();
    void rowsOutsideTheListChangeNothing();
    void itemInterface();
};

void TestUploadModel::cleanup()
{
    OfflineFiles::removeAll();
    ContentSourceManager::destroyInstance();
}

void TestUploadModel::listsLoadableFilesOldestFirst()
{
    // off_1 is older (30) than off_3 (10) and comes first. off_2 cannot be loaded and other_4
    // lacks the off_ name, so neither gets a row, and the ids run 0, 1 without a gap for off_2.
    const QString oldest = OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "Anna", 30);
    QVERIFY(!oldest.isEmpty());
    QVERIFY(!OfflineFiles::writeBroken("off_2.vdf", 20).isEmpty());
    const QString newest
            = OfflineFiles::write("off_3.vdf", ExperimentTypes::ENVIRONMENT_SCAN, "Bert", 10);
    QVERIFY(!OfflineFiles::write("other_4.vdf", ExperimentTypes::FULL_SCAN, "Cleo", 5).isEmpty());

    UploadModel model;
    // The constructor reads nothing; reload() fills the list, and a second reload() replaces the
    // rows instead of adding to them.
    QCOMPARE(model.count(), 0);
    model.reload();
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.getIdByRow(0), 0);
    QCOMPARE(model.getIdByRow(1), 1);
    QCOMPARE(model.path(0), oldest);
    QCOMPARE(model.path(1), newest);
    QCOMPARE(model.getByRow(1).value("chipId").toString(), QStringLiteral("chip-1"));
    model.reload();
    QCOMPARE(model.count(), 2);
    QFile::remove(QDir(OfflineFiles::cacheDir()).absoluteFilePath("other_4.vdf"));
}

void TestUploadModel::namesAndEditability()
{
    // A name of blanks counts as no name: row 0 shows the time alone, without a trailing space.
    OfflineFiles::write("off_1.vdf", ExperimentTypes::STRESSTEST_SCAN, "  ", 30);
    OfflineFiles::write("off_2.vdf", ExperimentTypes::ENVIRONMENT_SCAN, "Bert", 20);
    OfflineFiles::write("off_3.vdf", ExperimentTypes::ONEFINGER_SCAN, "Cleo", 10);
    UploadModel model;
    model.reload();
    QCOMPARE(model.count(), 3);
    const QString time = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))
                                 .toLocalTime()
                                 .toString("yyyy-MM-dd hh:mm:ss");
    QCOMPARE(model.data(model.index(0, 0)).toString(), time);
    QCOMPARE(model.data(model.index(1, 0)).toString(), time + QStringLiteral(" Bert"));
    // Editing depends on the scan type: stress test and one-finger scans allow it, an environment
    // scan does not.
    QVERIFY(model.isOfflineEdit(0));
    QVERIFY(!model.isOfflineEdit(1));
    QVERIFY(model.isOfflineEdit(2));
    QCOMPARE(model.getByRow(1).value("type").value<ExperimentTypes::Type>(),
             ExperimentTypes::ENVIRONMENT_SCAN);
}

void TestUploadModel::statusCountsAndReset()
{
    OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30);
    OfflineFiles::write("off_2.vdf", ExperimentTypes::FULL_SCAN, "B", 20);
    OfflineFiles::write("off_3.vdf", ExperimentTypes::FULL_SCAN, "C", 10);
    UploadModel model;
    model.reload();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setStatus(0, UploadItem::UPLOADED, QString());
    model.setStatus(1, UploadItem::ERROR_UPLOAD, QStringLiteral("wrong data"));
    QCOMPARE(changed.count(), 2);
    // Row 0 is uploaded, row 1 failed and row 2 waits. Pending counts row 2 alone, while
    // uploadable also takes the failed row, which a new run may send again.
    QCOMPARE(model.pendingCount(), 1);
    QCOMPARE(model.uploadableCount(), 2);
    QVERIFY(model.isAnyUploadsCanBe());
    QCOMPARE(model.firstPendingRow(), 2);
    // Only the status of row 1 goes back to waiting, so pending becomes 2 and the first pending
    // row is 1; the error text stays.
    model.resetErrors();
    QCOMPARE(model.pendingCount(), 2);
    QCOMPARE(model.firstPendingRow(), 1);
    QCOMPARE(model.getByRow(1).value("errorcode").toString(), QStringLiteral("wrong data"));
    model.setStatus(1, UploadItem::UPLOADED, QString());
    model.setStatus(2, UploadItem::UPLOADING, QString());
    // A row being uploaded is neither pending nor uploadable, so nothing is left to start.
    QCOMPARE(model.firstPendingRow(), -1);
    QVERIFY(!model.isAnyUploadsCanBe());
    // Starts as true so that the call has to write the false. Calling by name works only while the
    // method is known to the meta-object.
    bool any = true;
    QVERIFY(QMetaObject::invokeMethod(&model, "isAnyUploadsCanBe", Q_RETURN_ARG(bool, any)));
    QVERIFY(!any);
    QCOMPARE(model.rowOfPath(model.path(2)), 2);
    QCOMPARE(model.rowOfPath(QStringLiteral("/nowhere")), -1);
}

void TestUploadModel::statusColumnAndIcons()
{
    IconSource::setIcon(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
    for (int i = 1; i <= 4; ++i)
        OfflineFiles::write(QStringLiteral("off_%1.vdf").arg(i), ExperimentTypes::FULL_SCAN, "A",
                            40 - i);
    UploadModel model;
    const QIcon icon(QStringLiteral(":/images/icons/aura.svg"));
    model.setUploadedIcon(icon);
    model.setUploadingIcon(icon);
    model.setErrorIcon(icon);
    model.reload();
    model.setStatus(1, UploadItem::UPLOADED, QString());
    model.setStatus(2, UploadItem::UPLOADING, QString());
    model.setStatus(3, UploadItem::ERROR_UPLOAD, QStringLiteral("Experiment data was wrong"));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Status"));
    const QStringList texts{"Not uploaded", "Uploaded", "Uploading...",
                            "Experiment data was wrong"};
    for (int row = 0; row < 4; ++row)
        QCOMPARE(model.data(model.index(row, 1)).toString(), texts.at(row));
    // A waiting row has no status icon; the other three show the icons set before reload().
    QVERIFY(!model.data(model.index(0, 1), Qt::DecorationRole).isValid());
    for (int row = 1; row < 4; ++row)
        QVERIFY(!model.data(model.index(row, 1), Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).value<QIcon>().isNull());
    // An error without a text shows an empty cell, not a default message.
    model.setStatus(3, UploadItem::ERROR_UPLOAD, QString());
    QCOMPARE(model.data(model.index(3, 1)).toString(), QString());
    QCOMPARE(model.statusTextRole(), 65791);
}

void TestUploadModel::rowsOutsideTheListChangeNothing()
{
    OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30);
    UploadModel model;
    model.reload();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // With one row, 5 and -1 are both outside the list: no signal is sent, and the getters answer
    // false or an empty string.
    model.setStatus(5, UploadItem::UPLOADED, QString());
    model.setStatus(-1, UploadItem::UPLOADED, QString());
    QCOMPARE(changed.count(), 0);
    QVERIFY(!model.isOfflineEdit(5));
    QCOMPARE(model.path(-1), QString());
    QCOMPARE(model.pendingCount(), 1);
}

void TestUploadModel::itemInterface()
{
    UploadItem item;
    QStringList names;
    for (const QByteArray &name : item.propertyNames())
        names.append(QString::fromLatin1(name));
    // The order of the names is checked too. The parentheses keep the commas inside the braces
    // from splitting the macro's arguments.
    QCOMPARE(names, (QStringList{"id", "name", "type", "path", "status", "chipId", "errorcode",
                                 "isofflineedit"}));
    const QMetaEnum status = QMetaEnum::fromType<UploadItem::Status>();
    QCOMPARE(status.keyToValue("UPLOADED"), 1);
    QCOMPARE(status.keyToValue("UPLOADING"), 2);
    QCOMPARE(status.keyToValue("ERROR_UPLOAD"), 3);
    QSignalSpy statusChanged(&item, &UploadItem::statusChanged);
    QSignalSpy errorChanged(&item, &UploadItem::errorcodeChanged);
    // A new item is NOT_UPLOADED already, so this write succeeds but changes nothing and sends no
    // signal.
    QVERIFY(item.setProperty("status", int(UploadItem::NOT_UPLOADED)));
    QCOMPARE(statusChanged.count(), 0);
    QVERIFY(item.setProperty("status", int(UploadItem::UPLOADING)));
    QCOMPARE(statusChanged.count(), 1);
    item.setErrorCode(QStringLiteral("x"));
    item.setErrorCode(QStringLiteral("x"));
    QCOMPARE(errorChanged.count(), 1);
    const QMetaObject *meta = item.metaObject();
    QCOMPARE(meta->property(meta->indexOfProperty("errorcode")).notifySignal().name(),
             QByteArray("errorcodeChanged"));
    QVERIFY(meta->indexOfMethod("setErrorCode(QString)") < 0); // writers are not invokable
}

VELMORA_TEST_MAIN(TestUploadModel)
#include "tst_uploadmodel.moc"

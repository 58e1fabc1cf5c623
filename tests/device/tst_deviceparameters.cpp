/*
 * Tests a list model of device parameters through its public interface: clamping of written
 * values, change signals, item flags, roles, lookups and cleanup. Short value records are turned
 * into temporary parameter objects, the model is filled from them, and the outcome is read back
 * through the model or its rows. Signal spies are created after the first filling, so their counts
 * cover only the step under test. The slots share no state, so each can run alone.
 */
#include "tests/support/testmain.h"

#include "device/deviceparameter.h"
#include "device/deviceparametersmodel.h"

#include <QSignalSpy>

#include <memory>

namespace {

// The braced lists in the tests fill these members by position: type, name, value, min, max,
// read-only. Value, min and max have the same type, so swapping them here would still compile and
// change what each list means. An invalid QVariant as min or max stands for a missing bound.
struct ParameterDef
{
    DeviceParameter::Type type;
    QString name;
    QVariant value;
    QVariant min;
    QVariant max;
    bool readOnly;
};

// The value is stored before min and max, so the limits of this definition are not yet in place
// when the parameter takes its value.
std::unique_ptr<DeviceParameter> makeParameter(const ParameterDef &def)
{
    auto p = std::make_unique<DeviceParameter>();
    p->setType(def.type);
    p->setName(def.name);
    p->setValue(def.value);
    p->setMin(def.min);
    p->setMax(def.max);
    p->setReadOnly(def.readOnly);
    return p;
}

// Fills the model with copies of the given parameters.
void fill(DeviceParametersModel &model, const QList<ParameterDef> &defs)
{
    // Owns the sources only until this function returns; after that the pointers in the list
    // dangle, so the model must not keep them. Growth of the vector moves the unique_ptrs but not
    // the objects, which keeps the pointers already in the list valid during the loop.
    std::vector<std::unique_ptr<DeviceParameter>> owned;
    QList<DeviceParameter *> list;
    for (const ParameterDef &def : defs) {
        owned.push_back(makeParameter(def));
        list.append(owned.back().get());
    }
    model.setParameters(list);
}

} // namespace

// Qt Test runs the private slots one after another. A slot ending in _data fills the table for the
// slot of the same name without that ending, which then runs once per row.
class TestDeviceParameters : public QObject
{
    Q_OBJECT

private slots:
    void clampOnWrite_data();
    void clampOnWrite();
    void fuzzyEqualFloatIsUnchanged();
    void setDataRolesAndReadOnly();
    void flagsOfRows();
    void sameNamesUpdateWithoutReset();
    void otherNamesResetTheModel();
    void dataRoles();
    void valueMapsAndLookups();
    void describe_data();
    void describe();
    void clearEmptiesTheModel();
};

void TestDeviceParameters::clampOnWrite_data()
{
    // The type travels as a plain int and is cast back in clampOnWrite(). Every row needs a start
    // value that differs from the stored one, because the test expects exactly one dataChanged per
    // write.
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<QVariant>("max");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("stored");

    // 3 is written as an integer but comes back as the double 2.0, the bound it exceeds.
    QTest::newRow("float above max")
            << int(DeviceParameter::Float) << QVariant(0.5) << QVariant(2.0) << QVariant(1.0)
            << QVariant(3) << QVariant(2.0);
    QTest::newRow("float below min")
            << int(DeviceParameter::Float) << QVariant(0.5) << QVariant(2.0) << QVariant(1.0)
            << QVariant(0.1) << QVariant(0.5);
    QTest::newRow("integer above max")
            << int(DeviceParameter::Integer) << QVariant(0) << QVariant(255) << QVariant(1)
            << QVariant(300) << QVariant(255);
    QTest::newRow("integer below min")
            << int(DeviceParameter::Integer) << QVariant(0) << QVariant(255) << QVariant(1)
            << QVariant(-5) << QVariant(0);
    // Equal bounds do not act as a range: with min and max both 0, the written 300 is stored as it
    // is, and not pulled to 0.
    QTest::newRow("integer min equals max")
            << int(DeviceParameter::Integer) << QVariant(0) << QVariant(0) << QVariant(1)
            << QVariant(300) << QVariant(300);
    QTest::newRow("integer without bounds")
            << int(DeviceParameter::Integer) << QVariant() << QVariant() << QVariant(1)
            << QVariant(-123456) << QVariant(-123456);
    // A missing upper bound sets no ceiling: 500 lies above the lower bound 10 and is kept.
    QTest::newRow("integer with only a lower bound")
            << int(DeviceParameter::Integer) << QVariant(10) << QVariant() << QVariant(20)
            << QVariant(500) << QVariant(500);
    // "z" sorts after the upper bound "c", yet it is stored as written, since bounds have no
    // effect on strings.
    QTest::newRow("string is never clamped")
            << int(DeviceParameter::String) << QVariant("a") << QVariant("c") << QVariant("b")
            << QVariant("z") << QVariant("z");
}

void TestDeviceParameters::clampOnWrite()
{
    QFETCH(int, type);
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    QFETCH(QVariant, start);
    QFETCH(QVariant, written);
    QFETCH(QVariant, stored);

    DeviceParametersModel model;
    fill(model, {{DeviceParameter::Type(type), "p", start, min, max, false}});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setParameter("p", written);
    QCOMPARE(model.parameter("p"), stored);
    QCOMPARE(changed.count(), 1);
    // Argument 2 of dataChanged is the list of changed roles. It has to name ValueRole alone,
    // which tells a view that name, bounds and description need no refresh.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(),
             QVector<int>{DeviceParametersModel::ValueRole});
}

// The written value differs from 1.0 by about 1e-13, which counts as no change: setData() returns
// false and neither the model nor the parameter signals. The signal counts are the sharp part of
// this test, because QCOMPARE on doubles is itself approximate and would accept the written number
// too.
void TestDeviceParameters::fuzzyEqualFloatIsUnchanged()
{
    DeviceParametersModel model;
    fill(model, {{DeviceParameter::Float, "f", 1.0, 0.5, 2.0, false}});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy valueChanged(model.parameterAt(0), &DeviceParameter::valueChanged);
    QVERIFY(!model.setData(model.index(0), 1.0000000000001, DeviceParametersModel::ValueRole));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(valueChanged.count(), 0);
    QCOMPARE(model.parameter("f").toDouble(), 1.0);
}

void TestDeviceParameters::setDataRolesAndReadOnly()
{
    DeviceParametersModel model;
    fill(model, {{DeviceParameter::Integer, "battery", 50, 0, 100, true}});
    const QModelIndex row = model.index(0);
    // Of the roles tried here only ValueRole can be written. NameRole is refused, and so is
    // Qt::EditRole, so a caller must name the model's own role.
    QVERIFY(!model.setData(row, "other", DeviceParametersModel::NameRole));
    QVERIFY(!model.setData(row, 10, Qt::EditRole));
    QVERIFY(!model.setData(model.index(5), 10, DeviceParametersModel::ValueRole));
    // The read-only protection lies in the flags and in the device's write.
    QVERIFY(model.setData(row, 10, DeviceParametersModel::ValueRole));
    QCOMPARE(model.parameter("battery").toInt(), 10);
    // The value is already 10, so the same write now returns false: the result says whether
    // something changed, not whether the role is writable.
    QVERIFY(!model.setData(row, 10, DeviceParametersModel::ValueRole));
}

void TestDeviceParameters::flagsOfRows()
{
    DeviceParametersModel model;
    fill(model, {{DeviceParameter::Integer, "battery", 50, 0, 100, true},
                 {DeviceParameter::Integer, "gain", 1, 0, 10, false}});
    // A read-only row stays enabled and loses just the editable flag, so a view can still show it
    // as a normal entry.
    QVERIFY(!(model.flags(model.index(0)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0)) & Qt::ItemIsEnabled);
    QVERIFY(model.flags(model.index(1)) & Qt::ItemIsEditable);
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsEnabled));
}

// The second filling has the same names in another order. The model then updates its existing
// parameter objects and keeps its own row order, so pointers and indexes held by others stay
// usable.
void TestDeviceParameters::sameNamesUpdateWithoutReset()
{
    DeviceParametersModel model;
    fill(model, {{DeviceParameter::Integer, "gain", 1, 0, 10, false},
                 {DeviceParameter::Integer, "hi_volt", 100, 0, 200, false}});
    DeviceParameter *gain = model.parameterAt(0);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &DeviceParametersModel::countChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // hi_volt keeps 100 and gain goes from 1 to 7, so one row has something to report.
    fill(model, {{DeviceParameter::Integer, "hi_volt", 100, 0, 200, false},
                 {DeviceParameter::Integer, "gain", 7, 0, 10, false}});
    QCOMPARE(reset.count(), 0);
    QCOMPARE(count.count(), 0);
    QCOMPARE(changed.count(), 1); // only the row whose value changed
    // Row 0 is still the same gain object, although gain came second in the new list.
    QCOMPARE(model.parameterAt(0), gain);
    QCOMPARE(model.parameter("gain").toInt(), 7);
}

// One added name is enough to make the set of names differ. The model then resets once, and
// countChanged goes with it as the count moves from 1 to 2.
void TestDeviceParameters::otherNamesResetTheModel()
{
    DeviceParametersModel model;
    fill(model, {{DeviceParameter::Integer, "gain", 1, 0, 10, false}});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &DeviceParametersModel::countChanged);
    fill(model, {{DeviceParameter::Integer, "gain", 1, 0, 10, false},
                 {DeviceParameter::Float, "freq", 2.5, 1.0, 5.0, true}});
    QCOMPARE(reset.count(), 1);
    QCOMPARE(count.count(), 1);
    QCOMPARE(model.count(), 2);
    const DeviceParameter *freq = model.findParameter("freq");
    QVERIFY(freq);
    // The model is the QObject parent of its copy, so it deletes the parameter when it is
    // destroyed itself.
    QCOMPARE(freq->parent(), &model);
    QCOMPARE(freq->type(), DeviceParameter::Float);
    QCOMPARE(freq->value().toDouble(), 2.5);
    QCOMPARE(freq->min().toDouble(), 1.0);
    QCOMPARE(freq->max().toDouble(), 5.0);
    QVERIFY(freq->readOnly());
}

// The roles are given as bare numbers on purpose of the check: renumbering the enum would go
// unnoticed if the test used its names. 257 is Qt::UserRole + 1.
void TestDeviceParameters::dataRoles()
{
    DeviceParametersModel model;
    fill(model, {{DeviceParameter::Integer, "gain", 3, 0, 10, false}});
    // Without a description role 259 falls back to the name, "gain"; once one is set, that text is
    // returned.
    model.parameterAt(0)->setDescription(QString());
    const QModelIndex row = model.index(0);
    QCOMPARE(model.data(row, 259).toString(), QString("gain"));
    model.parameterAt(0)->setDescription("Gain");
    QCOMPARE(model.data(row, 259).toString(), QString("Gain"));
    QCOMPARE(model.data(row, 257).toInt(), int(DeviceParameter::Integer));
    QCOMPARE(model.data(row, 258).toString(), QString("gain"));
    QCOMPARE(model.data(row, 260).toInt(), 3);
    QCOMPARE(model.data(row, 261).toInt(), 0);
    QCOMPARE(model.data(row, 262).toInt(), 10);
    QCOMPARE(model.data(row, 263).toBool(), false);
    // Standard roles such as DisplayRole yield an invalid QVariant, so a delegate has to ask for
    // the named roles checked below.
    QVERIFY(!model.data(row, Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(1), 258).isValid());

    const QHash<int, QByteArray> names = model.roleNames();
    QCOMPARE(names.value(257), QByteArray("type"));
    QCOMPARE(names.value(260), QByteArray("value"));
    QCOMPARE(names.value(263), QByteArray("readonly"));
}

void TestDeviceParameters::valueMapsAndLookups()
{
    DeviceParametersModel model;
    fill(model, {{DeviceParameter::Integer, "battery", 50, 0, 100, true},
                 {DeviceParameter::Integer, "gain", 3, 0, 10, false}});
    QCOMPARE(model.getValues(), (QVariantMap{{"battery", 50}, {"gain", 3}}));
    // The read-only battery is left out here, while getValues() reports both rows.
    QCOMPARE(model.getWritableValues(), (QVariantMap{{"gain", 3}}));
    QVERIFY(model.parameterExists("gain"));
    QVERIFY(!model.parameterExists("fan"));
    QVERIFY(!model.parameter("fan").isValid());
    // With two rows, 2 is the first index past the end. It and -1 return a null pointer, so
    // callers can probe without a range check.
    QCOMPARE(model.parameterAt(2), nullptr);
    QCOMPARE(model.parameterAt(-1), nullptr);

    // Bulk writes follow the same clamping as single ones: 42 becomes 10, the maximum of gain. The
    // unknown name fan is skipped and adds no row.
    model.setValues({{"gain", 42}, {"fan", 1}});
    QCOMPARE(model.parameter("gain").toInt(), 10);
    QVERIFY(!model.parameterExists("fan"));
}

void TestDeviceParameters::describe_data()
{
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<QVariant>("max");
    // Qt Test stores a string literal streamed into a row as a QString, so the column has to be of
    // that type.
    QTest::addColumn<QString>("text");
    QTest::newRow("bounds") << QVariant(0) << QVariant(10) << "gain (int): 5 (0, 10)";
    QTest::newRow("no bounds") << QVariant() << QVariant() << "gain (int): 5";
    // The bounds are printed as a pair or not at all: with only min set the text ends after the
    // value.
    QTest::newRow("one bound") << QVariant(0) << QVariant() << "gain (int): 5";
}

void TestDeviceParameters::describe()
{
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    QFETCH(QString, text);
    auto p = makeParameter({DeviceParameter::Integer, "gain", 5, min, max, false});
    QCOMPARE(p->describe(), text);
}

void TestDeviceParameters::clearEmptiesTheModel()
{
    DeviceParametersModel model;
    fill(model, {{DeviceParameter::Integer, "gain", 3, 0, 10, false}});
    // A QPointer turns null when its object is destroyed. No event loop runs between clear() and
    // the last check, so the parameter has to be deleted at once; a deleteLater() would leave the
    // pointer set.
    QPointer<DeviceParameter> gain = model.parameterAt(0);
    QSignalSpy count(&model, &DeviceParametersModel::countChanged);
    model.clear();
    QCOMPARE(model.count(), 0);
    QCOMPARE(count.count(), 1);
    QVERIFY(gain.isNull());
}

VELMORA_TEST_MAIN(TestDeviceParameters)
#include "tst_deviceparameters.moc"

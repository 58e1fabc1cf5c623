#include "tests/support/testmain.h"

#include "document/auraparam.h"
#include "document/diagramparams.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingerpropertylist.h"

namespace {

// Item access of a list property by name, as a script reaches it.
template <typename Item>
void checkRange(QObject *object, const char *name, int expectedCount)
{
    auto list = object->property(name).value<QQmlListProperty<Item>>();
    QCOMPARE(list.count(&list), expectedCount);
    QVERIFY(!list.at(&list, expectedCount));
    QVERIFY(!list.at(&list, -1));
    QVERIFY(!list.at(&list, 1000));
    if (expectedCount > 0)
        QVERIFY(list.at(&list, expectedCount - 1));
}

} // namespace

// Scripts may ask a list property for any index: outside the list the item
// access answers null.
class TestDocumentListRange : public QObject
{
    Q_OBJECT

private slots:
    void emptyLists();
    void filledList();
};

void TestDocumentListRange::emptyLists()
{
    FingerParams fingers;
    checkRange<FingerParam>(&fingers, "fingers", 0);
    FingerParam finger;
    checkRange<FingerSector>(&finger, "sectors", 0);
    checkRange<FingerSector>(&finger, "statSectors", 0);
    AuraParam aura;
    checkRange<AuraSector>(&aura, "sectors", 0);
    DiagramParams diagram;
    checkRange<DiagramParam>(&diagram, "leftValues", 0);
    checkRange<DiagramParam>(&diagram, "rightValues", 0);
}

void TestDocumentListRange::filledList()
{
    FingerPropertyList *list = FingerPropertyList::instance();
    checkRange<FingerProperty>(list, "properties", list->properties().size());
    FingerPropertyList::release();
}

VELMORA_TEST_MAIN(TestDocumentListRange)
#include "tst_documentlistrange.moc"

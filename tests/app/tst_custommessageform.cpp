/*
 * Builds message panels inside a parent widget and checks their parts, look per type, position and
 * ways of closing. Child widgets are reached by object name, so those names are part of what the
 * tests hold fixed. Parent and form are both shown before visibility or geometry is read, because
 * isVisible() is false while an ancestor is hidden. Panels that may delete themselves are made on
 * the heap and watched through a QPointer; the others live on the stack, declared after their
 * parent so that they are destroyed first.
 */
#include "tests/support/testmain.h"

#include "app/custommessageform.h"
#include "app/sharedcolors.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QToolButton>

namespace {

// The close button is told apart by its "class" property, not by an object name. Only direct
// children are searched, so a button nested in a container is not found. The result is null when
// no button matches; formObjects() checks for that, the other tests use the pointer at once.
QToolButton *closeButton(CustomMessageForm *form)
{
    for (QToolButton *button :
         form->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (button->property("class").toString() == QLatin1String("btn-transparent"))
            return button;
    return nullptr;
}

// Each centre is halved as an integer before the subtraction, as QRect::center() does for a
// rectangle at the origin. A parent 801 wide and a form 500 wide give 400 - 249 = 151, where (801
// - 500) / 2 would give 150, so the two halves must stay separate.
QPoint centredPosition(QWidget *parent, QWidget *form)
{
    return QPoint((parent->width() - 1) / 2 - (form->width() - 1) / 2,
                  (parent->height() - 1) / 2 - (form->height() - 1) / 2);
}

} // namespace

class TestCustomMessageForm : public QObject
{
    Q_OBJECT

private slots:
    void formObjects();
    void types_data();
    void types();
    void progressIsCentred();
    void titleLaterAndHidden();
    void tipClosedByIconClick_data();
    void tipClosedByIconClick();
    void checkBoxClickOnlyToggles();
    void errorCloseButtonHidesAndStays();
    void bottomButton();
    void updatePositionOnHiddenForm();
    void rightToLeftMirrorsMarginsAndCloseButton();
};

void TestCustomMessageForm::formObjects()
{
    QWidget parent;
    CustomMessageForm form(CustomMessageForm::Error, QStringLiteral("Title"),
                           QStringLiteral("Body"), &parent);
    QVERIFY(!form.isWindow());
    // The form is not shown in this test. isHidden() reads a widget's own flag and so still tells
    // something here, while isVisible() would be false for every child.
    QVERIFY(form.isHidden());
    QCOMPARE(form.objectName(), QStringLiteral("CustomMessageForm"));
    QCOMPARE(form.width(), 500);
    auto *top = form.findChild<QLabel *>(QStringLiteral("TopTextLabel"));
    auto *bottom = form.findChild<QLabel *>(QStringLiteral("BottomTextLabel"));
    QVERIFY(top && bottom);
    QCOMPARE(top->text(), QStringLiteral("Title"));
    QCOMPARE(top->property("class").toString(), QStringLiteral("title text-bright"));
    QCOMPARE(bottom->text(), QStringLiteral("Body"));
    QVERIFY(top->wordWrap() && bottom->wordWrap());
    auto *icon = form.findChild<QSvgWidget *>(QStringLiteral("IconWidget"));
    QVERIFY(icon);
    QCOMPARE(icon->minimumSize(), QSize(100, 100));
    QCOMPARE(icon->maximumSize(), QSize(100, 100));
    QVERIFY(form.findChild<QWidget *>(QStringLiteral("BottomButtonContainerWidget"))->isHidden());
    auto *bottomButton = form.findChild<QToolButton *>(QStringLiteral("BottomToolButton"));
    QCOMPARE(bottomButton->text(), QStringLiteral("Close"));
    QCOMPARE(bottomButton->maximumWidth(), 120);
    QVERIFY(form.findChild<QLayout *>(QStringLiteral("TextLayout")));
    QVERIFY(form.findChild<QLayout *>(QStringLiteral("IconLayout")));
    QVERIFY(form.findChild<QLayout *>(QStringLiteral("horizontalLayout_2")));
    QToolButton *close = closeButton(&form);
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(20, 20));
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
}

// The type is an int column so that the last row can pass a number outside the known types. The
// right margins hold for a left-to-right window; the last test covers the mirrored case.
void TestCustomMessageForm::types_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("rightMargin");
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("device missing") << 0 << colorRed << 0 << false << true << true;
    QTest::newRow("progress") << 1 << colorLightBlue << 16 << false << false << true;
    QTest::newRow("tip") << 2 << colorLightBlue << 16 << true << true << true;
    QTest::newRow("error") << 3 << colorRed << 16 << false << true << true;
    QTest::newRow("warning") << 4 << colorOrange << 16 << false << false << true;
    // A type that is not known gets no icon and a white background, and it shows both the check
    // box and the close button.
    QTest::newRow("unknown") << 9 << QColor(Qt::white) << 0 << true << true << false;
}

void TestCustomMessageForm::types()
{
    QFETCH(int, type);
    QFETCH(QColor, background);
    QFETCH(int, rightMargin);
    QFETCH(bool, checkBox);
    QFETCH(bool, close);
    QFETCH(bool, hasIcon);

    QWidget parent;
    parent.resize(800, 600);
    auto *form = new CustomMessageForm(type, QStringLiteral("Title"), QString(), &parent);
    // The form is on the heap: the test deletes it at the end, and if a check fails earlier the
    // parent's destructor does.
    QPointer<CustomMessageForm> guard(form);
    parent.show();
    form->show();
    QCOMPARE(form->layout()->contentsMargins().right(), rightMargin);
    QCOMPARE(form->findChild<QCheckBox *>(QStringLiteral("DontShowCheckBox"))->isVisible(),
             checkBox);
    QCOMPARE(closeButton(form)->isVisible(), close);
    // The renderer is valid only once it has loaded an SVG, so this tells whether the type was
    // given an icon.
    QCOMPARE(form->findChild<QSvgWidget *>(QStringLiteral("IconWidget"))->renderer()->isValid(),
             hasIcon);
    // Only a tip deletes itself on closing. The other types stay in memory, hidden, and belong to
    // their parent or creator.
    QCOMPARE(form->testAttribute(Qt::WA_DeleteOnClose), type == CustomMessageForm::Tip);
    const QImage image = form->grab().toImage();
    // The sample is taken near the bottom left corner, where no text or icon is expected to cover
    // the background.
    QCOMPARE(image.pixelColor(3, form->height() - 3), background);
    // The 20 pixel button starts at 500 - 1 - 20 = 479 and so ends one pixel short of the right
    // edge.
    if (close)
        QCOMPARE(closeButton(form)->geometry().topLeft(), QPoint(500 - 1 - 20, 0));
    delete guard.data();
}

void TestCustomMessageForm::progressIsCentred()
{
    QWidget parent;
    parent.resize(800, 600);
    CustomMessageForm form(CustomMessageForm::Progress, QStringLiteral("Preparing your results"),
                           QString(), &parent);
    parent.show();
    form.show();
    QCOMPARE(form.size(), form.sizeHint());
    QCOMPARE(form.pos(), centredPosition(&parent, &form));
    // 799 / 2 - 499 / 2 = 399 - 249 = 150; the fixed number also guards against an error in
    // centredPosition() itself.
    QCOMPARE(form.x(), 150);

    parent.resize(1000, 700);
    // The call is made by hand after each resize of the parent; what is checked is its result.
    // Here 999 / 2 - 499 / 2 = 499 - 249 = 250.
    form.updatePosition();
    QCOMPARE(form.pos(), centredPosition(&parent, &form));
    QCOMPARE(form.x(), 250);

    // Larger than its parent: reaches beyond both edges.
    parent.resize(300, 40);
    form.updatePosition();
    // 149 - 249 = -100: the position is not clamped to zero, so a form that is too large sticks
    // out evenly on both sides.
    QCOMPARE(form.x(), 299 / 2 - 499 / 2);
    QVERIFY(form.y() < 0);
}

void TestCustomMessageForm::titleLaterAndHidden()
{
    QWidget parent;
    parent.resize(800, 600);
    CustomMessageForm form(CustomMessageForm::Progress, QString(), QStringLiteral("Body"), &parent);
    auto *top = form.findChild<QLabel *>(QStringLiteral("TopTextLabel"));
    parent.show();
    form.show();
    // An empty title hides its label altogether instead of leaving an empty line.
    QVERIFY(!top->isVisible());
    const int withoutTitle = form.height();

    // setText() changes the title and showText() the body. Both must size and centre the form
    // again by themselves, as the test never calls updatePosition() here.
    form.setText(QStringLiteral("A title that appears later"));
    QVERIFY(top->isVisible());
    QCOMPARE(top->text(), QStringLiteral("A title that appears later"));
    QCOMPARE(form.pos(), centredPosition(&parent, &form));
    const int withTitle = form.height();
    // Equal heights are allowed, since the title may fit into the height that the form already
    // had.
    QVERIFY(withTitle >= withoutTitle);

    // A long body makes the form taller; removing it shrinks it back.
    form.showText(QStringLiteral("a long body text ").repeated(40));
    QVERIFY(form.height() > withTitle);
    QCOMPARE(form.width(), 500);
    const int longHeight = form.height();
    form.showText(QString());
    form.setText(QString());
    QVERIFY(!top->isVisible());
    QCOMPARE(form.size(), form.sizeHint());
    // The comparison is with the long form, not with the first height, because the body is now
    // empty too.
    QVERIFY(form.height() < longHeight);
    QCOMPARE(form.width(), 500);
    QCOMPARE(form.pos(), centredPosition(&parent, &form));
}

void TestCustomMessageForm::tipClosedByIconClick_data()
{
    QTest::addColumn<bool>("tick");
    QTest::newRow("not ticked") << false;
    QTest::newRow("ticked") << true;
}

void TestCustomMessageForm::tipClosedByIconClick()
{
    QFETCH(bool, tick);
    QWidget parent;
    parent.resize(800, 600);
    auto *form = new CustomMessageForm(CustomMessageForm::Tip, QStringLiteral("Tip"),
                                       QStringLiteral("Hold the finger still"), &parent);
    QPointer<CustomMessageForm> guard(form);
    // The spy keeps its own record of the signals, so it can be read whatever happens to the form.
    QSignalSpy spy(form, &CustomMessageForm::closedTip);
    parent.show();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    auto *check = form->findChild<QCheckBox *>(QStringLiteral("DontShowCheckBox"));
    // A check box takes clicks only on its box and label, not on the empty space of a stretched
    // widget. Six pixels from the left hits the box.
    if (tick)
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QCOMPARE(check->isChecked(), tick);
    auto *icon = form->findChild<QSvgWidget *>(QStringLiteral("IconWidget"));
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(spy.count(), 1);
    // The signal carries the state of the check box at the moment of closing.
    QCOMPARE(spy.at(0).at(0).toBool(), tick);
    // Deletion on close is deferred, so the event loop has to run before the guard turns null.
    QTRY_VERIFY(guard.isNull());
}

void TestCustomMessageForm::checkBoxClickOnlyToggles()
{
    QWidget parent;
    parent.resize(800, 600);
    auto *form = new CustomMessageForm(CustomMessageForm::Tip, QStringLiteral("Tip"), QString(),
                                       &parent);
    QPointer<CustomMessageForm> guard(form);
    QSignalSpy spy(form, &CustomMessageForm::closedTip);
    parent.show();
    form->show();
    auto *check = form->findChild<QCheckBox *>(QStringLiteral("DontShowCheckBox"));
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QVERIFY(check->isChecked());
    // Pending events run first, so that a close which was merely queued would show in the checks
    // below.
    QCoreApplication::processEvents();
    QVERIFY(!guard.isNull());
    QVERIFY(form->isVisible());
    QCOMPARE(spy.count(), 0);

    // The close button closes (and deletes) the tip too.
    QTest::mouseClick(closeButton(form), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The box is still ticked from the click above, so the close button reports true.
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QTRY_VERIFY(guard.isNull());
}

void TestCustomMessageForm::errorCloseButtonHidesAndStays()
{
    QWidget parent;
    parent.resize(800, 600);
    auto *form = new CustomMessageForm(CustomMessageForm::Error, QStringLiteral("Failed"),
                                       QString(), &parent);
    QPointer<CustomMessageForm> guard(form);
    QSignalSpy spy(form, &CustomMessageForm::closedTip);
    parent.show();
    form->show();
    // A press on an error panel does not close it.
    QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(200, form->height() - 4));
    QVERIFY(form->isVisible());
    QTest::mouseClick(closeButton(form), Qt::LeftButton);
    // An error panel sends closedTip as well when its button closes it, with false since its box
    // was never ticked.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCoreApplication::processEvents();
    QVERIFY(!guard.isNull());
    QVERIFY(form->isHidden());
    // Closing only hid the panel, so the test still owns it and deletes it.
    delete form;
}

void TestCustomMessageForm::bottomButton()
{
    QWidget parent;
    parent.resize(800, 600);
    CustomMessageForm form(CustomMessageForm::Warning, QStringLiteral("Saving debug information"),
                           QString(), &parent);
    QSignalSpy spy(&form, &CustomMessageForm::bottomToolButtonClicked);
    parent.show();
    form.show();
    // The container of the button starts out hidden. It is shown on a form already on screen,
    // which must end up centred at its new size, as the last check demands.
    form.setBottomButtonVisible(true);
    form.setBottomButtonText(QStringLiteral("Cancel"));
    auto *button = form.findChild<QToolButton *>(QStringLiteral("BottomToolButton"));
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(form.pos(), centredPosition(&parent, &form));
}

void TestCustomMessageForm::updatePositionOnHiddenForm()
{
    QWidget parent;
    parent.resize(800, 600);
    CustomMessageForm form(CustomMessageForm::Progress, QStringLiteral("Busy"), QString(), &parent);
    parent.show();
    form.move(3, 4);
    form.updatePosition();
    // A hidden form is left where it is, so a call before show() does not centre it.
    QCOMPARE(form.pos(), QPoint(3, 4));
    QVERIFY(form.isHidden());
}

void TestCustomMessageForm::rightToLeftMirrorsMarginsAndCloseButton()
{
    // A right-to-left window: the icon is on the left, the title on the
    // right, and the title keeps its margin from the right edge.
    QWidget parent;
    parent.setLayoutDirection(Qt::RightToLeft);
    parent.resize(800, 600);
    CustomMessageForm form(CustomMessageForm::DeviceMissing,
                           QStringLiteral("Unable to find your device!"), QStringLiteral("Body"),
                           &parent);
    parent.show();
    form.show();
    // The margins are swapped by the form: in a left-to-right window this type has 0 on the right.
    const QMargins margins = form.layout()->contentsMargins();
    QCOMPARE(margins.left(), 0);
    QCOMPARE(margins.right(), 16);
    auto *top = form.findChild<QLabel *>(QStringLiteral("TopTextLabel"));
    auto *icon = form.findChild<QSvgWidget *>(QStringLiteral("IconWidget"));
    // The label's position is mapped to the form, since its own pos() is relative to its direct
    // parent.
    const QRect title(top->mapTo(&form, QPoint(0, 0)), top->size());
    QVERIFY(icon->mapTo(&form, QPoint(0, 0)).x() < title.left());
    // QRect::right() is left + width - 1, so for a form 500 wide the title's last pixel may be at
    // 484 at most.
    QVERIFY2(title.right() <= form.width() - 16, qPrintable(QString::number(title.right())));
    // The mirror image of x = 479: 500 - 479 - 20 = 1.
    QCOMPARE(closeButton(&form)->geometry().topLeft(), QPoint(1, 0));
}

VELMORA_TEST_MAIN(TestCustomMessageForm)
#include "tst_custommessageform.moc"

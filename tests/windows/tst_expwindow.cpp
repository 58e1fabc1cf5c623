/*
 * Checks the base behaviour of ExpWindow that its subclasses build on: holding a DataFile it does
 * not own, saving through it, handing its tool bar to a host's layout and reporting extra data.
 * The documents are small experiment files written to temporary folders and loaded before a window
 * gets them. Two subclasses stand for real windows, one with a nested tool bar and one with extra
 * data of its own.
 */
#include "tests/support/testmain.h"

#include "document/datafile.h"
#include "tests/document/vdftestfiles.h"
#include "windows/viewer/expwindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

QByteArray expWindowDocumentBytes()
{
    using VdfTestFiles::item;
    return VdfTestFiles::experiment("<userinfo>" + item("name", "Carl Ek") + item("sex", 0)
                                    + "</userinfo>");
}

// A window whose tool bar lies a level down, as a designer form puts it.
class FormToolBarWindow : public ExpWindow
{
public:
    FormToolBarWindow()
    {
        // The extra widget puts the bar one level below the window, so a search among direct
        // children alone would not find it.
        auto *inner = new QWidget(this);
        bar = new QToolBar(inner);
        bar->setObjectName(QStringLiteral("mainToolBar"));
        bar->addAction(QStringLiteral("One"));
        bar->addAction(QStringLiteral("Two"));
    }
    // Owned by the widget tree and not by this pointer. After placeToolBar() the host is its
    // parent, and the pointer stays valid only as long as the host lives.
    QToolBar *bar = nullptr;
};

// A window that keeps its extra data and reports changes of it.
class LabelledWindow : public ExpWindow
{
public:
    QString expData() override { return m_data; }
    void change(const QString &data)
    {
        // Stored ahead of the signal, so a receiver that calls expData() already reads the new
        // value.
        m_data = data;
        emit expDataChanged(this);
    }

private:
    QString m_data;
};

// Renders the icon at one fixed size, because QIcon has no comparison of its own and two icons
// made from the same file are separate objects.
QImage expWindowIconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

} // namespace

class TestExpWindow : public QObject
{
    Q_OBJECT

private slots:
    void plainWindowSavesDocument();
    void saveFailureAndNoDocument();
    void windowWithoutToolBarLeavesLayout();
    void toolBarMovesToHost();
    void extraDataReported();
    void destructorKeepsDocument();
};

void TestExpWindow::plainWindowSavesDocument()
{
    QTemporaryDir dir;
    const QString path
            = VdfTestFiles::write(dir, QStringLiteral("a.vdf"), expWindowDocumentBytes());
    DataFile file;
    QVERIFY(file.load(path));

    QWidget host;
    ExpWindow window(nullptr, &host);
    QCOMPARE(window.host(), &host);
    QVERIFY(!window.dataFile());
    QVERIFY(window.setDataFile(&file));
    QCOMPARE(window.dataFile(), &file);
    QVERIFY(window.expData().isEmpty());
    QCOMPARE(window.defaultFileName(QStringLiteral("png"), QStringLiteral("(fingers)")),
             file.defaultSaveFileName(QStringLiteral("png"), QStringLiteral("(fingers)")));
    QVERIFY(window.defaultFileName().contains(QStringLiteral("Carl Ek")));
    // A plain window creates no child objects, neither on construction nor when it is given a
    // document.
    QVERIFY(window.children().isEmpty());

    file.setComments(QStringLiteral("kept"));
    QVERIFY(window.save());
    // A null cursor here shows that save() leaves no override cursor set. The same is checked
    // after both kinds of failed save.
    QVERIFY(!QApplication::overrideCursor());
    // Read back by a fresh DataFile, so the comment must have reached the disk and is not just
    // held in memory.
    DataFile reloaded;
    QVERIFY(reloaded.load(path));
    QCOMPARE(reloaded.comments(), QStringLiteral("kept"));
    QCOMPARE(reloaded.userName(), QStringLiteral("Carl Ek"));
}

void TestExpWindow::saveFailureAndNoDocument()
{
    ExpWindow empty;
    QVERIFY(!empty.save());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(empty.defaultFileName(QStringLiteral("vdf")).isEmpty());

    // The folder of the loaded file is gone: the write fails.
    DataFile file;
    {
        // The folder lives only in this block and is deleted with its content at the closing
        // brace, while the loaded DataFile keeps its path.
        QTemporaryDir dir;
        QVERIFY(file.load(
                VdfTestFiles::write(dir, QStringLiteral("b.vdf"), expWindowDocumentBytes())));
    }
    ExpWindow window;
    QVERIFY(window.setDataFile(&file));
    QVERIFY(!window.save());
    QVERIFY(!QApplication::overrideCursor());
}

void TestExpWindow::windowWithoutToolBarLeavesLayout()
{
    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    auto *other = new QWidget(&host);
    layout->addWidget(other);
    ExpWindow window;
    QVERIFY(!window.toolBar());
    window.placeToolBar(layout);
    // Without a tool bar the call must add nothing, not even an empty item.
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), other);
}

void TestExpWindow::toolBarMovesToHost()
{
    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    // Created after the host and so destroyed before it. By then the bar has been handed over and
    // is deleted with the host.
    FormToolBarWindow window;
    window.bar->setIconSize(QSize(40, 40));
    QCOMPARE(window.toolBar(), window.bar);
    // Another tool bar does not count.
    auto *other = new QToolBar(&window);
    other->setObjectName(QStringLiteral("otherBar"));
    QCOMPARE(window.toolBar(), window.bar);

    window.placeToolBar(layout);
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), window.bar);
    QCOMPARE(window.bar->parentWidget(), &host);
    QCOMPARE(window.bar->iconSize(), QSize(16, 16));
    // The lookup covers only the window's own descendants, and the bar now belongs to the host.
    QVERIFY(!window.toolBar());
    // This is the object name Qt itself gives to the overflow button of a QToolBar.
    const auto *more
            = window.bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    // The tool bar's own overflow button exists from its construction on.
    QVERIFY(more);
    const QIcon chevron(QStringLiteral(":/images/icons/chevron-right.svg"));
    QVERIFY(!chevron.isNull());
    QCOMPARE(expWindowIconImage(more->icon()), expWindowIconImage(chevron));
}

void TestExpWindow::extraDataReported()
{
    LabelledWindow window;
    QSignalSpy spy(&window, &ExpWindow::expDataChanged);
    window.change(QStringLiteral("1!expdatasplitter!2"));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<ExpWindow *>(), &window);
    // Called through the base class to show that a host knowing only ExpWindow reaches the
    // override.
    ExpWindow *base = &window;
    QCOMPARE(base->expData(), QStringLiteral("1!expdatasplitter!2"));
}

void TestExpWindow::destructorKeepsDocument()
{
    QTemporaryDir dir;
    QPointer<DataFile> file = new DataFile;
    QVERIFY(file->load(
            VdfTestFiles::write(dir, QStringLiteral("c.vdf"), expWindowDocumentBytes())));
    {
        auto window = std::make_unique<FormToolBarWindow>();
        window->setDataFile(file);
    }
    // The QPointer would have turned null if the window had deleted the document. It stays the
    // test's to delete.
    QVERIFY(file);
    QCOMPARE(file->userName(), QStringLiteral("Carl Ek"));
    delete file.data();
}

VELMORA_TEST_MAIN(TestExpWindow)
#include "tst_expwindow.moc"

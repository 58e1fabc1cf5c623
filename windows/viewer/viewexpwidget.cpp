/*
 * Loads experiments into one document object and shows each on a page of a stacked widget.
 * openExperiment() fills the document, takes a window from the cache in m_windows, hands it the
 * document and shows its tool bar; saving and editing then work on that same document. m_fileName
 * is set only at the end of a successful open, and while it is empty the next open must load. Full
 * view moves the viewer itself out of its parent, so enterFullView() and leaveFullView() have to
 * alternate, which m_fullView controls.
 */
#include "windows/viewer/viewexpwidget.h"
#include "app/bidihelpers.h"

#include "app/imagehelpers.h"
#include "app/productinfo.h"
#include "app/windowhelpers.h"
#include "cloud/items/carditem.h"
#include "cloud/userdata.h"
#include "document/datafile.h"
#include "document/experimenttypes.h"
#include "ui_viewexpwidget.h"
#include "widgets/themedlogo.h"
#include "windows/comparison/bawindow.h"
#include "windows/comparison/medwindow.h"
#include "windows/comparison/ofwindow.h"
#include "windows/detail/parameterswindow.h"
#include "windows/viewer/energywindow.h"
#include "windows/viewer/monwindow.h"
#include "windows/viewer/propertiesdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QSplitter>
#include <QToolBar>

ViewExpWidget::ViewExpWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ViewExpWidget)
    , m_dataFile(new DataFile(this))
{
    ui->setupUi(this);
    clear();
    ui->LoadingLabel->clear();
    ui->stackedWidget->setCurrentWidget(ui->LoadingPage);

    // Escape takes the same path as the button, but only in full view. The context lets it work
    // while a child of the viewer has the focus.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_fullView)
            on_FullViewButton_clicked();
    });
    addAction(ui->actionExport);
}

ViewExpWidget::~ViewExpWidget()
{
    delete ui;
}

bool ViewExpWidget::openExperiment(const QString &fileName, const QSharedPointer<CardItem> &card,
                                   int expId, const QString &comments)
{
    if (!m_fileName.isEmpty() && fileName == m_fileName)
        return true;
    // Dropped before loading, so that after a failed load or a refusing window the same name does
    // not count as already shown and the next call tries again.
    m_fileName.clear();

    // The setters signal only real changes.
    if (card) {
        m_dataFile->setUserName(card->name());
        m_dataFile->setUserSex(card->sex());
        m_dataFile->setUserBirthday(card->birthday());
    }
    if (!m_dataFile->load(fileName))
        return false;
    // The order decides which data wins: the card's values are set before load(), which may
    // replace them, while the comments and id are set after it.
    m_dataFile->setComments(comments);
    m_dataFile->setExpId(expId);

    clear();
    ExpWindow *window = windowForType(int(m_dataFile->expType()));
    if (!window->setDataFile(m_dataFile))
        return false;

    ui->stackedWidget->setCurrentWidget(window);
    ui->FullViewButton->setEnabled(true);
    m_toolBar = window->toolBar();
    if (m_toolBar)
        m_toolBar->show();
    m_fileName = fileName;
    // Queues a resize event with equal old and new sizes, so the window's resize handling runs
    // once control is back in the event loop, even if its size did not change. The queue owns the
    // event.
    QCoreApplication::postEvent(window, new QResizeEvent(window->size(), window->size()));
    return true;
}

ExpWindow *ViewExpWidget::windowForType(int type)
{
    // Without the permission any type becomes key -1, so types 2 and 5, say, would share one
    // window. With it each type has its own entry, and a later open reuses that window.
    const int key
            = UserData::instance()->checkPermission(QStringLiteral("view"), QString()) ? type : -1;
    if (ExpWindow *window = m_windows.value(key))
        return window;

    ExpWindow *window = nullptr;
    switch (key) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        window = new MonWindow(nullptr, this, {0, 1});
        break;
    case ExperimentTypes::FULL_SCAN:
        window = new EnergyWindow(nullptr, this);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        window = new ParametersWindow(nullptr, this);
        break;
    case ExperimentTypes::BA_SCAN:
        window = new BAWindow(nullptr, this);
        break;
    case ExperimentTypes::MEDITATION_SCAN:
        window = new MedWindow(nullptr, this);
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        window = new OfWindow(nullptr, this);
        break;
    default:
        window = new ExpWindow(nullptr, this);
        break;
    }
    connect(window, &ExpWindow::expDataChanged, this, &ViewExpWidget::onexpDataChanged);
    // Created without a parent, the window belongs to the stacked widget from here on.
    ui->stackedWidget->addWidget(window);
    window->placeToolBar(ui->ToolBarContainerLayout);
    m_windows.insert(key, window);
    return window;
}

void ViewExpWidget::clear()
{
    QLayout *layout = ui->ToolBarContainerLayout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget *widget = layout->itemAt(i)->widget())
            widget->hide();
    }
    m_toolBar = nullptr;
    m_titleAction = nullptr;
    m_spacerAction = nullptr;
    m_logoAction = nullptr;
    ui->FullViewButton->setEnabled(false);
}

void ViewExpWidget::showLoading(const QString &detail, const QString &text)
{
    clear();
    ui->LoadingLabel->setText(text + QLatin1Char(' ') + detail);
    ui->stackedWidget->setCurrentWidget(ui->LoadingPage);
    m_fileName.clear();
}

ExpWindow *ViewExpWidget::currentWindow() const
{
    // The cast gives null while the loading page is shown; save() and saveAs() then return false.
    return qobject_cast<ExpWindow *>(ui->stackedWidget->currentWidget());
}

bool ViewExpWidget::save()
{
    ExpWindow *window = currentWindow();
    return window ? window->save() : false;
}

bool ViewExpWidget::saveAs()
{
    ExpWindow *window = currentWindow();
    if (!window)
        return false;
    const QString name = getSaveFileNameRemembered(
            this, tr("Save As"), m_dataFile->defaultSaveFileName(QStringLiteral("vdf")),
            tr("%1 files (*.vdf);;All Files (*)").arg(ProductInfo::name()));
    if (name.isEmpty())
        return false;
    // The window's save() takes no path, so the new name must be in the document before the call,
    // and the old one is kept for a failed write.
    const QString previous = m_dataFile->fileName();
    m_dataFile->setFileName(name);
    if (window->save())
        return true;
    // The document stays as it is, edits included, and keeps the file it
    // came from.
    m_dataFile->setFileName(previous);
    QMessageBox::warning(this, tr("Save As"),
                         tr("The file %1 could not be written.").arg(pathInText(name)));
    return false;
}

void ViewExpWidget::on_actionExport_triggered()
{
    saveAs();
}

bool ViewExpWidget::editProperties(bool editable)
{
    auto *dialog = new PropertiesDialog(this);
    // The names here and below must match the object names in the form: a lookup that finds
    // nothing gives null, and the pointers are used directly.
    const auto label = [dialog](const char *name) {
        return dialog->findChild<QLabel *>(QLatin1String(name));
    };
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("NameEdit"));
    auto *male = dialog->findChild<QRadioButton *>(QStringLiteral("MaleButton"));
    auto *female = dialog->findChild<QRadioButton *>(QStringLiteral("FemaleButton"));
    auto *birthday = dialog->findChild<QDateEdit *>(QStringLiteral("BirthdayEdit"));
    auto *comments = dialog->findChild<QPlainTextEdit *>(QStringLiteral("CommentsEdit"));

    label("FilenameLabel")->setText(m_dataFile->defaultSaveFileName(QStringLiteral("vdf")));
    label("CreatedLabel")->setText(m_dataFile->created().toLocalTime().toString(Qt::TextDate));
    label("ModifiedLabel")->setText(m_dataFile->modified().toLocalTime().toString(Qt::TextDate));
    nameEdit->setText(m_dataFile->userName());
    // Zero is shown as male and any other value as female. Accepted edits write back 0 or 1, so a
    // stored 2 would become 1.
    if (m_dataFile->userSex() != 0) {
        female->setChecked(true);
        male->setCheckable(false);
    } else {
        male->setCheckable(true);
        male->setChecked(true);
        female->setCheckable(false);
    }
    // A date edit cannot be empty: without a birthday it shows its own
    // default, which must not become the subject's birthday unless the user
    // changes it.
    const QDate birthdayShown
            = m_dataFile->birthdayValid() ? m_dataFile->userBirthday() : birthday->date();
    birthday->setDate(birthdayShown);
    comments->setPlainText(m_dataFile->comments());
    dialog->setEditEnabled(editable);

    const bool result = dialog->exec() == QDialog::Accepted && editable;
    if (result) {
        m_dataFile->setModified(QDateTime::currentDateTimeUtc());
        m_dataFile->setUserName(nameEdit->text());
        m_dataFile->setUserSex(male->isChecked() ? 0 : 1);
        // If no birthday is stored and the editor shows 1 January 2000, accepting it untouched
        // compares equal and stores nothing; changing it to 2 January stores that date.
        if (m_dataFile->birthdayValid() || birthday->date() != birthdayShown)
            m_dataFile->setUserBirthday(birthday->date());
        m_dataFile->setComments(comments->toPlainText());
    }
    delete dialog;
    return result;
}

void ViewExpWidget::on_FullViewButton_clicked()
{
    if (m_fullView)
        leaveFullView();
    else
        enterFullView();
}

void ViewExpWidget::enterFullView()
{
    ui->FullViewButton->setText(tr("Back"));
    ui->FullViewButton->setIcon(QIcon(QStringLiteral(":/images/icons/fullscreen-exit.svg")));
    if (m_toolBar) {
        // The actions returned by addWidget() are kept because leaveFullView() needs them to take
        // the widgets out again. The expanding spacer pushes the logo to the far end.
        auto *title = new QLabel(QStringLiteral("  ") + m_dataFile->displayTitle());
        title->setProperty("class", QStringLiteral("headline"));
        m_titleAction = m_toolBar->addWidget(title);
        auto *spacer = new QWidget;
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_spacerAction = m_toolBar->addWidget(spacer);
        auto *logo = new QLabel;
        const int height = ui->FullViewButton->height();
        // The label's margin of 2 takes 4 pixels of the height, so a button 30 high gives a
        // picture of 26. qMax keeps the height at 1 or more.
        ThemedLogo::follow(
                logo, QStringLiteral(":/images/logo_small.png"), [height](const QPixmap &pixmap) {
                    return pixmap.scaledToHeight(qMax(1, height - 4), Qt::SmoothTransformation);
                });
        logo->setMaximumHeight(height);
        logo->setMargin(2);
        m_logoAction = m_toolBar->addWidget(logo);
    }
    QCoreApplication::processEvents();

    // The viewer leaves its place for a placeholder, whatever holds it: a
    // splitter, a layout or nothing (a top-level viewer).
    m_parentWidget = parentWidget();
    m_parentIndex = -1;
    if (auto *splitter = qobject_cast<QSplitter *>(m_parentWidget.data())) {
        m_parentIndex = splitter->indexOf(this);
        m_placeholder = new QWidget;
        splitter->replaceWidget(m_parentIndex, m_placeholder);
    } else if (m_parentWidget && m_parentWidget->layout()) {
        m_placeholder = new QWidget;
        // The layout hands its old item to the caller; deleting that item leaves the viewer alive.
        QLayoutItem *old = m_parentWidget->layout()->replaceWidget(this, m_placeholder);
        delete old;
    }
    // Only a top-level widget can fill the screen. Changing the parent also hides the viewer, and
    // showFullScreen() makes it visible again.
    if (m_parentWidget)
        setParent(nullptr);
    showFullScreen();
    m_fullView = true;
}

void ViewExpWidget::leaveFullView()
{
    // Parent and placeholder may have been destroyed during full view, which sets their QPointers
    // to null. Without the placeholder a splitter takes the viewer at the saved index; without the
    // parent the viewer stays a window of its own.
    showNormal();
    if (auto *splitter = qobject_cast<QSplitter *>(m_parentWidget.data())) {
        if (m_placeholder && splitter->indexOf(m_placeholder) >= 0)
            splitter->replaceWidget(splitter->indexOf(m_placeholder), this);
        else
            splitter->insertWidget(m_parentIndex, this);
    } else if (m_parentWidget) {
        setParent(m_parentWidget);
        if (m_placeholder && m_parentWidget->layout()) {
            QLayoutItem *old = m_parentWidget->layout()->replaceWidget(m_placeholder, this);
            delete old;
        }
    }
    // Replacing only took the placeholder out of its slot, so it is deleted here; null is
    // harmless. The viewer is then shown because the change of parent hid it.
    delete m_placeholder.data();
    if (m_parentWidget)
        show();
    m_parentWidget = nullptr;
    m_parentIndex = -1;

    ui->FullViewButton->setText(tr("Full screen"));
    ui->FullViewButton->setIcon(QIcon(QStringLiteral(":/images/icons/fullscreen.svg")));
    if (m_toolBar) {
        // Deleting an action also deletes the label or spacer it holds. The loop goes over the
        // members' addresses so that each can be reset to null.
        for (QAction **action : {&m_titleAction, &m_logoAction, &m_spacerAction}) {
            if (*action) {
                m_toolBar->removeAction(*action);
                delete *action;
                *action = nullptr;
            }
        }
    }
    m_fullView = false;
}

void ViewExpWidget::onexpDataChanged(ExpWindow *sender)
{
    emit expDataChanged(sender);
}

void ViewExpWidget::closeEvent(QCloseEvent *event)
{
    // In full view the viewer is a separate window, and closing it would hide it while the
    // placeholder still held its place.
    if (m_fullView)
        event->ignore();
    else
        event->accept();
}

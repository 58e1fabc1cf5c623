#include "app/selectdirdialog.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/windowhelpers.h"
#include "ui_selectdirdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolButton>

namespace {
const char currentPathKey[] = "selectdirdialog/currentpath";
}

QString SelectDirDialog::getDirectory(const QString &title, const QString &nameFilter,
                                      QWidget *parent)
{
    auto *dialog = new SelectDirDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setNameFilter(nameFilter);
    QString result;
    if (dialog->exec() == QDialog::Accepted)
        result = dialog->selectedPath();
    delete dialog;
    return result;
}

SelectDirDialog::SelectDirDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SelectDirDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The folder chosen here last, else where the user last saved or opened a
    // file, else the documents folder; the nearest folder of it that still
    // exists, else the home folder.
    QString start = AppConfig::instance()->stringValue(QLatin1String(currentPathKey), QString());
    if (start.isEmpty())
        start = rememberedFileDialogFolder();
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = start.isEmpty() ? QString() : QDir::cleanPath(QDir(start).absolutePath());
    while (!path.isEmpty() && !QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        path = up == path ? QString() : up;
    }
    m_currentPath = path.isEmpty() || QDir(path).isRoot() ? QDir::homePath() : path;

    m_newFolderButton = new QToolButton(this);
    m_newFolderButton->setFixedSize(28, 28);
    m_newFolderButton->setText(QString());
    m_newFolderButton->setIconSize(QSize(24, 24));
    m_newFolderButton->setIcon(QIcon(QStringLiteral(":/images/icons/folder-plus.svg")));
    m_newFolderButton->setToolTip(tr("New folder"));
    m_newFolderButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(m_newFolderButton, &QToolButton::clicked, this, &SelectDirDialog::createDirClicked);

    ui->DirTreeView->setModel(&m_model);
    // The scroll bar comes and goes as folders open: the button keeps clear
    // of it.
    ui->DirTreeView->verticalScrollBar()->installEventFilter(this);
    for (int column = 1; column <= 3; ++column)
        ui->DirTreeView->hideColumn(column);

    centerWindow(this);
}

SelectDirDialog::~SelectDirDialog()
{
    AppConfig::instance()->setValue(QLatin1String(currentPathKey), m_currentPath);
    delete ui;
}

void SelectDirDialog::setNameFilter(const QString &nameFilter)
{
    m_nameFilter = nameFilter;
    if (!nameFilter.isEmpty()) {
        m_model.setNameFilters(QStringList{nameFilter});
        m_model.setNameFilterDisables(false);
    }
    m_model.setRootPath(QString());
    // The folder chosen last (or the documents folder) is the current one,
    // shown with the folders above it opened: not the root with the tree
    // closed. The model reads folders in the background, so the view centres
    // on it again once its folder is read.
    const QModelIndex current = m_model.index(m_currentPath);
    ui->DirTreeView->setCurrentIndex(current);
    for (QModelIndex above = current.parent(); above.isValid(); above = above.parent())
        ui->DirTreeView->expand(above);
    // Each folder on the way that is read moves the rows below it: the view
    // follows the current folder until the user picks another one.
    connect(&m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
        const QModelIndex shown = m_model.index(m_currentPath);
        if (ui->DirTreeView->currentIndex() != shown
            || !(m_currentPath + QLatin1Char('/'))
                        .startsWith(path.endsWith(QLatin1Char('/')) ? path
                                                                    : path + QLatin1Char('/')))
            return;
        ui->DirTreeView->scrollTo(shown, QAbstractItemView::PositionAtCenter);
        placeNewFolderButton();
    });
}

void SelectDirDialog::placeNewFolderButton()
{
    int offset = 2;
    QScrollBar *bar = ui->DirTreeView->verticalScrollBar();
    if (bar && bar->isVisible())
        offset = bar->width() + 2;
    // Over the free end of the rows: the right one, or the left one when the
    // rows run right to left (the scroll bar moves to that side too).
    const QRect tree = ui->DirTreeView->geometry();
    const int x = isRightToLeft() ? tree.left() + offset
                                  : tree.right() - m_newFolderButton->width() - offset;
    m_newFolderButton->move(x, tree.top() + 2);
}

bool SelectDirDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->DirTreeView->verticalScrollBar()
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        placeNewFolderButton();
    return QDialog::eventFilter(watched, event);
}

void SelectDirDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeNewFolderButton();
}

void SelectDirDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    placeNewFolderButton();
}

void SelectDirDialog::createDirClicked()
{
    QModelIndex index = ui->DirTreeView->currentIndex();
    if (!index.isValid())
        return;
    if (!m_model.isDir(index)) {
        index = index.parent();
        if (!m_model.isDir(index))
            return;
    }
    const QString name
            = QInputDialog::getText(this, tr("Enter folder name"), tr("Name"), QLineEdit::Normal,
                                    QString(), nullptr, Qt::MSWindowsFixedSizeDialogHint)
                      .trimmed();
    if (name.isEmpty())
        return;
    const QModelIndex created = m_model.mkdir(index, name);
    if (created.isValid())
        ui->DirTreeView->setCurrentIndex(created);
}

void SelectDirDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    const QModelIndex index = ui->DirTreeView->currentIndex();
    if (!index.isValid()) {
        warnInvalid();
        return;
    }
    QString path = m_model.filePath(index);
    const QFileInfo info(path);
    if (info.isFile())
        path = info.path();
    m_selectedPath = path;
    if (!m_nameFilter.isEmpty()) {
        if (fileInfoList(m_selectedPath, QStringList{m_nameFilter}, QString(), QDir::NoSort)
                    .isEmpty()) {
            warnInvalid();
            return;
        }
    }
    m_currentPath = m_selectedPath;
    accept();
}

void SelectDirDialog::warnInvalid()
{
    QMessageBox::information(this, windowTitle(), tr("Please select valid directory"),
                             QMessageBox::Ok);
    ui->DirTreeView->setFocus(Qt::OtherFocusReason);
}

/*
 * Shows the labelled points of its own copy of a recording in a table and changes the labels in
 * that copy. Each table row carries the index of its point, which is the one link between the
 * table and the copy. Editing and deleting change the copy and the affected rows in place, while
 * adding labels rebuilds the whole table. Each change also raises the window-modified flag, which
 * the caller reads after the dialog closes. The points must be set before the dialog runs, because
 * the adding slots do nothing on an empty list.
 */
#include "windows/viewer/labelsdialog.h"

#include "app/windowhelpers.h"
#include "display/multiplotwidget.h"
#include "ui_labelsdialog.h"
#include "windows/comparison/labelsintervaldialog.h"
#include "windows/viewer/addlabeldialog.h"

#include <QDateTime>
#include <QInputDialog>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <algorithm>

LabelsDialog::LabelsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LabelsDialog)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindow(this);
    ui->EditButton->setEnabled(false);
    ui->DeleteButton->setEnabled(false);
    ui->GotoButton->setEnabled(false);
    // Hidden by default; a caller that wants labels at a fixed interval calls
    // showAddLabelsButton().
    ui->AddLabelsButton->hide();
    setWindowModified(false);
}

LabelsDialog::~LabelsDialog()
{
    delete ui;
}

void LabelsDialog::setLabels(const LinePlotPoints &points)
{
    m_points = points;
    updateTable();
}

void LabelsDialog::showAddLabelsButton()
{
    ui->AddLabelsButton->show();
}

// Turns off Delete along with Edit, as the selection slot tests this flag for both buttons. The
// slot is called directly so that the buttons change at once and not at the next selection.
void LabelsDialog::setEditDisabled()
{
    m_editDisabled = true;
    on_LabelsTable_itemSelectionChanged();
}

void LabelsDialog::setDeleteDisabled()
{
    m_deleteDisabled = true;
    on_LabelsTable_itemSelectionChanged();
}

// Unlabelled points get no row, so a row number is not a point index. With labels at points 1 and
// 4, rows 0 and 1 carry the indexes 1 and 4.
void LabelsDialog::updateTable()
{
    QTableWidget *table = ui->LabelsTable;
    table->clearContents();
    table->setRowCount(0);
    for (int i = 0; i < m_points.size(); ++i) {
        const LinePlotPoint &point = m_points.at(i);
        if (point.label.isEmpty())
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        // The stored time is unsigned seconds since 1970.
        auto *time = new QTableWidgetItem(QDateTime::fromSecsSinceEpoch(quint32(point.time))
                                                  .toLocalTime()
                                                  .toString(QStringLiteral("hh:mm:ss")));
        // The index sits on the time item in column 0, where the edit and delete slots look for
        // it.
        time->setData(Qt::UserRole, i);
        table->setItem(row, 0, time);
        table->setItem(row, 1, new QTableWidgetItem(point.label));
    }
    // The rebuild drops the selection, so the buttons must be brought up to date.
    on_LabelsTable_itemSelectionChanged();
}

void LabelsDialog::on_LabelsTable_itemSelectionChanged()
{
    const bool selected = !ui->LabelsTable->selectedItems().isEmpty();
    ui->EditButton->setEnabled(selected && !m_editDisabled);
    ui->DeleteButton->setEnabled(selected && !m_editDisabled && !m_deleteDisabled);
    ui->GotoButton->setEnabled(selected);
}

void LabelsDialog::on_DeleteButton_clicked()
{
    if (!askQuestion(this, tr("Question"), tr("Delete label ?")))
        return;
    QTableWidget *table = ui->LabelsTable;
    // The selection lists cells, so a row with both cells selected comes twice. The set reduces it
    // to one entry; otherwise the second pass would remove the row that moved up into its place.
    QSet<int> rowSet;
    for (const QTableWidgetItem *item : table->selectedItems())
        rowSet.insert(item->row());
    QList<int> rows = rowSet.values();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // From the bottom up, so that the rows still to go keep their numbers.
    for (int row : qAsConst(rows)) {
        if (const QTableWidgetItem *time = table->item(row, 0)) {
            const int index = time->data(Qt::UserRole).toInt();
            // Only the text is cleared. The point stays in the list, so the indexes stored in the
            // remaining rows still hold.
            if (index >= 0 && index < m_points.size())
                m_points[index].label.clear();
        }
        table->removeRow(row);
    }
    setWindowModified(true);
}

void LabelsDialog::on_EditButton_clicked()
{
    const QList<QTableWidgetItem *> selected = ui->LabelsTable->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.first()->row();
    QTableWidgetItem *time = ui->LabelsTable->item(row, 0);
    QTableWidgetItem *text = ui->LabelsTable->item(row, 1);
    // A row without a time item gives -1, which the range check below turns into a silent return.
    const int index = time ? time->data(Qt::UserRole).toInt() : -1;
    if (index < 0 || index >= m_points.size())
        return;
    bool ok = false;
    const QString answer = QInputDialog::getText(this, tr("Label"), tr("Please enter label"),
                                                 QLineEdit::Normal, m_points.at(index).label, &ok);
    // An empty answer is taken as a cancel: Delete removes labels.
    if (!ok || answer.isEmpty())
        return;
    m_points[index].label = answer;
    if (text)
        text->setText(answer);
    setWindowModified(true);
}

void LabelsDialog::on_AddLabelsButton_clicked()
{
    if (m_points.isEmpty())
        return;
    auto *dialog = new LabelsIntervalDialog(this);
    if (dialog->exec() != QDialog::Accepted) {
        delete dialog;
        return;
    }
    auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("IntervalSpinBox"));
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("SuffixEdit"));
    // The spin box counts minutes and the point times are seconds: 5 becomes 300. Without the spin
    // box one minute is used.
    const qint64 interval = qint64(spin ? spin->value() : 1) * 60;
    const QString suffix = edit ? edit->text() : QString();
    int counter = 1;
    qint64 reference = quint32(m_points.first().time);
    // Labels the first point that lies at least one interval after the last labelled one, and
    // measures on from that point's real time. With 60 seconds and points at 0, 30, 65, 100 and
    // 130, the point at 65 gets number 1; the next limit is 125, so 130 gets number 2. A long gap
    // thus yields one label, not several. A label already on a chosen point is overwritten.
    for (LinePlotPoint &point : m_points) {
        const qint64 time = quint32(point.time);
        if (time >= reference + interval) {
            point.label = QStringLiteral("%1 %2").arg(counter).arg(suffix);
            ++counter;
            reference = time;
        }
    }
    setWindowModified(true);
    updateTable();
    delete dialog;
}

void LabelsDialog::on_AddLabelButton_clicked()
{
    if (m_points.isEmpty())
        return;
    auto *dialog = new AddLabelDialog(this);
    const qint64 first = quint32(m_points.first().time);
    const qint64 last = quint32(m_points.last().time);
    // The length of the recording in seconds, held between 0 and INT_MAX: last before first gives
    // 0, and the cast to int cannot overflow.
    dialog->setDuration(int(qBound<qint64>(0, last - first, INT_MAX)));
    if (dialog->exec() != QDialog::Accepted) {
        delete dialog;
        return;
    }
    // The chosen time counts from the start of the recording. With a first point at 1000 and a
    // time of 90 the target is 1090, so of points at 1085 and 1095 the second gets the label. The
    // dialog is deleted at the end because its time and text are still read here.
    const qint64 target = first + dialog->time();
    for (LinePlotPoint &point : m_points) {
        if (qint64(quint32(point.time)) >= target) {
            point.label = dialog->text();
            break;
        }
    }
    setWindowModified(true);
    updateTable();
    delete dialog;
}

bool LabelsDialog::editPlotLabels(QWidget *parent, MultiPlotWidget *plot, QVector<QString> &texts)
{
    const MultiPlotWidget::PlotEntry *entry = plot->firstVisiblePlot();
    const LinePlotPoints *points = entry ? entry->plot->currentPoints() : nullptr;
    if (!points)
        return false;
    LabelsDialog dialog(parent);
    dialog.showAddLabelsButton();
    dialog.setLabels(*points);
    if (dialog.exec() == QDialog::Accepted) {
        const QList<QTableWidgetItem *> selected = dialog.ui->LabelsTable->selectedItems();
        if (!selected.isEmpty())
            plot->scrollToIndex(selected.first()->data(Qt::UserRole).toInt());
    }
    // Tested whatever way the dialog was closed: edits already made count even when the user did
    // not leave through "Go to".
    if (!dialog.isWindowModified())
        return false;
    texts.clear();
    // Unlabelled points add an empty text, so position i in the list is point i and the caller can
    // copy the texts back by position.
    for (const LinePlotPoint &point : dialog.labels())
        texts.append(point.label);
    return true;
}

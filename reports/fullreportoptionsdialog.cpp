/*
 * Builds the options dialog in code, lists the modules the report offers, lays the saved order
 * over them and stores the new order on OK. The read and write helpers mirror each other field by
 * field, so a change to the stored layout has to be made in both. The settings are touched only
 * when the dialog is built and when OK is clicked; between those points the list widget holds the
 * state.
 */
#include "reports/fullreportoptionsdialog.h"

#include "app/appconfig.h"
#include "app/windowhelpers.h"
#include "reports/energybasereport.h"
#include "widgets/itemorderlist.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace {

// The stored order: a count, then each row's id and check state, in a data
// stream of version 17, as Base64 text.
ItemOrderList::Order optionsDialogReadOrder(const QString &text)
{
    ItemOrderList::Order order;
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    if (bytes.isEmpty())
        return order;
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_6);
    qint32 count = 0;
    stream >> count;
    // Fewer than four bytes leave the stream in an error state, so damaged text ends here as an
    // empty order.
    if (stream.status() != QDataStream::Ok || count < 0)
        return order;
    for (qint32 i = 0; i < count; ++i) {
        QString id;
        bool checked = false;
        stream >> id >> checked;
        // A row cut short discards the whole order instead of keeping part of it: a count of 3
        // followed by two complete rows gives an empty result.
        if (stream.status() != QDataStream::Ok)
            return ItemOrderList::Order();
        order.append(qMakePair(id, checked));
    }
    return order;
}

QByteArray optionsDialogWriteOrder(const ItemOrderList::Order &order)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Must equal the version set in optionsDialogReadOrder, because the stream version governs how
    // values are encoded.
    stream.setVersion(QDataStream::Qt_5_6);
    stream << qint32(order.size());
    for (const auto &row : order)
        stream << row.first << row.second;
    return bytes.toBase64();
}

} // namespace

FullReportOptionsDialog::FullReportOptionsDialog(EnergyBaseReport *report, QWidget *parent,
                                                 const QString &prefix)
    : QDialog(parent)
    , ui(new Form)
    , m_prefix(prefix)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FullReportOptionsDialog"));
    resize(307, 373);
    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(4);
    ui->verticalLayout->setContentsMargins(8, 8, 8, 8);
    ui->ItemList = new ItemOrderList(this);
    ui->ItemList->setObjectName(QStringLiteral("ItemList"));
    ui->verticalLayout->addWidget(ui->ItemList);
    ui->buttonBox = new QDialogButtonBox(this);
    ui->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    ui->buttonBox->setOrientation(Qt::Horizontal);
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Ok);
    ui->verticalLayout->addWidget(ui->buttonBox);
    setWindowTitle(tr("Report options"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connects on_buttonBox_clicked by object name, so it has to run after the button box exists
    // and has been named.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const QList<ReportOptionItem> items
            = report ? report->availableModules() : QList<ReportOptionItem>();
    for (const ReportOptionItem &item : items)
        ui->ItemList->addItem(item.title, item.icon, item.id, true);
    ui->ItemList->setKeepOneChecked(true);
    // The rows must exist by now, since the stored order holds only ids and check states, no
    // titles or icons.
    ui->ItemList->restoreOrder(optionsDialogReadOrder(
            AppConfig::instance()->stringValue(m_prefix + QStringLiteral("tabs"), QString())));

    const int frame = ui->ItemList->frameWidth() * 2;
    const int rows = ui->ItemList->count();
    const int rowHeight = rows > 0 ? ui->ItemList->sizeHintForRow(0) : 0;
    // One row's height stands for all of them. With 5 rows of 20 pixels and a frame width of 1,
    // the height is (20 + 8) * 5 + 16 + 2 = 158.
    ui->ItemList->setMinimumSize(int(ui->ItemList->sizeHintForColumn(0) * 1.2 + frame),
                                 (rowHeight + 8) * rows + 16 + frame);

    ui->verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
    centerWindow(this);
}

FullReportOptionsDialog::~FullReportOptionsDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

QStringList FullReportOptionsDialog::selectedModules() const
{
    QStringList ids;
    const ItemOrderList::Order order = ui->ItemList->currentOrder();
    for (const auto &row : order) {
        if (row.second)
            ids.append(row.first);
    }
    return ids;
}

void FullReportOptionsDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    // Only OK stores the order; closing the dialog in another way leaves the saved one as it was.
    AppConfig::instance()->setValue(m_prefix + QStringLiteral("tabs"),
                                    optionsDialogWriteOrder(ui->ItemList->currentOrder()));
    accept();
}

/*
 * Builds the event window in code and ties a remote tuner's lifetime to it. The tuner's text
 * events arrive in the textEvent slot, which appends them to a bounded list that follows its
 * newest line.
 */
#include "calibration/tunedevicedialog.h"

#include "calibration/remotedevicetuner.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

TuneDeviceDialog::TuneDeviceDialog(QWidget *parent)
    : QDialog(parent)
    , m_events(new QListWidget(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this))
    , m_tuner(new RemoteDeviceTuner)
{
    setObjectName(QStringLiteral("TuneDeviceDialog"));
    resize(500, 300);
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Tune device"));
    // Closing destroys the dialog, so it must be created with new and not be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_events->setObjectName(QStringLiteral("EventsList"));
    m_events->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_events->setSelectionMode(QAbstractItemView::NoSelection);
    // A long line breaks within the dialog's width rather than running past
    // its edge behind a horizontal scroll bar.
    m_events->setWordWrap(true);
    m_events->setResizeMode(QListView::Adjust);
    m_events->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_events);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The Close button has the reject role, so it ends the dialog through this connection.
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(m_tuner, &RemoteDeviceTuner::textEvent, this, &TuneDeviceDialog::textEvent);
    connect(m_events->model(), &QAbstractItemModel::rowsInserted, m_events,
            &QListWidget::scrollToBottom);
}

TuneDeviceDialog::~TuneDeviceDialog()
{
    // The tuner has no parent and is deleted here, while the list that its events go to still
    // exists.
    delete m_tuner;
}

void TuneDeviceDialog::textEvent(const QString &text)
{
    // At 100 lines nothing is removed and the list grows to 101; from then on each new line pushes
    // out the oldest. takeItem gives up ownership, hence the delete.
    if (m_events->count() > 100)
        delete m_events->takeItem(0);
    m_events->addItem(text);
}

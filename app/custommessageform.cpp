/*
 * Builds and runs a coloured panel that lies over its parent widget, with an icon, two texts and
 * optional controls. The type passed to the constructor settles colour, icon, margins and visible
 * controls once, through applyType. Later changes to the texts or the bottom button end in
 * relayout, which refits the size and, while the form is shown, centres it through place. Closing
 * passes through closeEvent, which reports the check box state in closedTip.
 */
#include "app/custommessageform.h"

#include "app/sharedcolors.h"
#include "ui_custommessageform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QToolButton>

CustomMessageForm::CustomMessageForm(int type, const QString &topText, const QString &bottomText,
                                     QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CustomMessageForm)
{
    ui->setupUi(this);
    m_background = Qt::white;
    m_type = type;

    m_closeButton = new QToolButton(this);
    m_closeButton->setProperty("class", QStringLiteral("btn-transparent"));
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setText(QString());
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/icons/close_white.svg")));
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);

    connect(ui->BottomToolButton, &QToolButton::clicked, this,
            &CustomMessageForm::bottomToolButtonClicked);
    ui->BottomButtonContainerWidget->hide();

    // Needs the close button to exist, since it sets its visibility, and must run before the
    // fixed-size constraint below, which overwrites the maximum width it reads.
    applyType();

    if (topText.isEmpty())
        ui->TopTextLabel->hide();
    else
        ui->TopTextLabel->setText(topText);
    if (bottomText.isEmpty())
        ui->BottomTextLabel->hide();
    else
        ui->BottomTextLabel->setText(bottomText);

    adjustSize();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // An explicit hide keeps the form from appearing together with its parent; it shows only when
    // asked to.
    setVisible(false);
}

CustomMessageForm::~CustomMessageForm()
{
    // Frees only the struct of pointers; the widgets themselves are children of the form and go
    // with it.
    delete ui;
}

// Meant to run once per form: each call adds another spacer to the layout.
void CustomMessageForm::applyType()
{
    QString icon;
    QMargins margins(16, 8, 16, 8);
    bool showCheck = false;
    bool showClose = true;
    switch (m_type) {
    case DeviceMissing:
        m_background = colorRed;
        icon = QStringLiteral(":/images/icons/usb.svg");
        margins = QMargins(16, 8, 0, 8);
        break;
    case Progress:
        m_background = colorLightBlue;
        icon = QStringLiteral(":/images/icons/progress-clock_white.svg");
        showClose = false;
        break;
    case Tip:
        m_background = colorLightBlue;
        icon = QStringLiteral(":/images/icons/lightbulb.svg");
        showCheck = true;
        // A closed tip deletes itself, so its creator must not use the pointer afterwards; the
        // other types survive closing and can be shown again.
        setAttribute(Qt::WA_DeleteOnClose);
        break;
    case Error:
        m_background = colorRed;
        icon = QStringLiteral(":/images/icons/alert-circle-outline_white.svg");
        break;
    case Warning:
        m_background = colorOrange;
        icon = QStringLiteral(":/images/icons/alert-circle-outline_white.svg");
        showClose = false;
        break;
    case Information:
        m_background = colorLightBlue;
        icon = QStringLiteral(":/images/icons/information_white.svg");
        break;
    // The type is a plain int, so values outside the enum land here: white, and no icon is loaded.
    default:
        m_background = Qt::white;
        margins = QMargins(16, 8, 0, 8);
        showCheck = true;
        break;
    }
    if (!icon.isEmpty())
        ui->IconWidget->load(icon);
    // The layout mirrors its items for a right-to-left language but not its
    // margins: the narrow margin belongs beside the icon, on the left then.
    if (layoutDirection() == Qt::RightToLeft)
        margins = QMargins(margins.right(), margins.top(), margins.left(), margins.bottom());
    ui->verticalLayout->setContentsMargins(margins);

    // The form takes its size hint (fixed-size layout), and that hint is to be
    // 500 pixels wide whatever the texts: a spacer as wide as the inside of
    // the form, and texts that wrap within the text column.
    const int inside = maximumWidth() - margins.left() - margins.right();
    ui->verticalLayout->addSpacerItem(
            new QSpacerItem(inside, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    // With a maximum width of 500 and side margins of 16 and 16, the inside is 468; the texts get
    // what the spacing and the icon column leave of that.
    const int textWidth = inside - ui->horizontalLayout->spacing() - ui->IconWidget->maximumWidth();
    ui->TopTextLabel->setMaximumWidth(textWidth);
    ui->BottomTextLabel->setMaximumWidth(textWidth);
    ui->DontShowCheckBox->setMaximumWidth(textWidth);
    ui->DontShowCheckBox->setVisible(showCheck);
    m_closeButton->setVisible(showClose);
}

// An empty text hides the label, so its row takes no height; the next non-empty text shows it
// again. showText does the same for the lower label.
void CustomMessageForm::setText(const QString &text)
{
    if (text.isEmpty()) {
        ui->TopTextLabel->hide();
    } else {
        ui->TopTextLabel->setText(text);
        ui->TopTextLabel->show();
    }
    relayout();
}

void CustomMessageForm::showText(const QString &text)
{
    if (text.isEmpty()) {
        ui->BottomTextLabel->hide();
    } else {
        ui->BottomTextLabel->setText(text);
        ui->BottomTextLabel->show();
    }
    relayout();
}

void CustomMessageForm::setBottomButtonVisible(bool visible)
{
    ui->BottomButtonContainerWidget->setVisible(visible);
    relayout();
}

void CustomMessageForm::setBottomButtonText(const QString &text)
{
    ui->BottomToolButton->setText(text);
    relayout();
}

void CustomMessageForm::updatePosition()
{
    if (isVisible())
        place();
}

// The base call comes first because relayout places the form only once isVisible is true. Pending
// events are then handled before returning, so the change can reach the screen even if the caller
// goes on with long work; other slots may therefore run inside this call.
void CustomMessageForm::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        relayout();
    QCoreApplication::processEvents();
}

// A hidden form is only resized; its position is worked out when it is next shown.
void CustomMessageForm::relayout()
{
    adjustSize();
    if (isVisible())
        place();
}

void CustomMessageForm::place()
{
    adjustSize();
    QWidget *parent = parentWidget();
    if (parent) {
        const QPoint centre = parent->rect().center();
        const QPoint own = rect().center();
        // The position is in the parent's coordinates. A 500x100 form in a 1000x700 parent:
        // centres (499, 349) and (249, 49), so it moves to (250, 300).
        move(centre.x() - own.x(), centre.y() - own.y());
    }
    // The close button keeps to the top corner on the icon's side.
    if (m_closeButton->isVisibleTo(this))
        m_closeButton->move(isRightToLeft() ? 1 : width() - 1 - m_closeButton->width(), 0);
}

// A press anywhere on a tip that no child widget takes closes it, just as the close button does.
void CustomMessageForm::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (m_type == Tip)
        close();
}

void CustomMessageForm::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
}

// The signal goes out for every type, not just tips, and before the form is hidden.
void CustomMessageForm::closeEvent(QCloseEvent *event)
{
    emit closedTip(ui->DontShowCheckBox->isChecked());
    event->accept();
}

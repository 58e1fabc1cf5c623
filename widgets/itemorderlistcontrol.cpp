/*
 * Combines a check box with two arrow buttons and turns their clicks into signals. The control
 * does not move itself: it reports the wanted move, and its owner keeps the row number and the
 * arrows' visibility up to date through the setters.
 */
#include "widgets/itemorderlistcontrol.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>

ItemOrderListControl::ItemOrderListControl(const QString &text, const QIcon &icon,
                                           const QString &name, bool checked, QWidget *parent)
    : QWidget(parent)
    , m_name(name)
{
    m_checkBox = new QCheckBox(text, this);
    m_checkBox->setIcon(icon);
    m_checkBox->setChecked(checked);
    // The check box takes the spare width, which pushes the arrows to the far end of the row.
    m_checkBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_upButton = new QToolButton(this);
    m_upButton->setIcon(QIcon(QStringLiteral(":/images/icons/arrow-up.svg")));
    m_upButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_downButton = new QToolButton(this);
    m_downButton->setIcon(QIcon(QStringLiteral(":/images/icons/arrow-down.svg")));
    m_downButton->setToolButtonStyle(Qt::ToolButtonIconOnly);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_checkBox);
    layout->addWidget(m_upButton);
    layout->addWidget(m_downButton);

    connect(m_checkBox, &QCheckBox::clicked, this, &ItemOrderListControl::clicked);
    // m_row is read at the time of the click, so a later setRow() takes effect without
    // reconnecting; row 2 emits moved(2, 1).
    connect(m_upButton, &QToolButton::clicked, this, [this]() { emit moved(m_row, m_row - 1); });
    connect(m_downButton, &QToolButton::clicked, this, [this]() { emit moved(m_row, m_row + 1); });
}

QString ItemOrderListControl::text() const
{
    return m_checkBox->text();
}

QIcon ItemOrderListControl::icon() const
{
    return m_checkBox->icon();
}

bool ItemOrderListControl::isChecked() const
{
    return m_checkBox->isChecked();
}

void ItemOrderListControl::setChecked(bool checked)
{
    // QCheckBox::clicked is not emitted by a change made in code, so clicked() reports user clicks
    // and setting the state here cannot set off its handlers.
    m_checkBox->setChecked(checked);
}

bool ItemOrderListControl::isUpVisible() const
{
    // isHidden() reflects the button's own setting; isVisible() would also be false while the
    // surrounding list is not on screen.
    return !m_upButton->isHidden();
}

void ItemOrderListControl::setUpVisible(bool visible)
{
    m_upButton->setVisible(visible);
}

bool ItemOrderListControl::isDownVisible() const
{
    return !m_downButton->isHidden();
}

void ItemOrderListControl::setDownVisible(bool visible)
{
    m_downButton->setVisible(visible);
}

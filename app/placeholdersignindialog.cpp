/*
 * Offers a language choice and two ways out, accept to go on and reject to leave. A choice goes
 * from the list to the engine, whose change signal comes back to retranslate(), so the texts
 * follow the engine's language and not the list directly.
 */
#include "app/placeholdersignindialog.h"

#include "app/appenginewidgets.h"
#include "app/languageitem.h"
#include "app/productinfo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderSignInDialog::PlaceholderSignInDialog(QWidget *parent)
    : QDialog(parent)
    , m_text(new QLabel(this))
    , m_languageLabel(new QLabel(this))
    , m_languages(new QComboBox(this))
{
    setObjectName(QStringLiteral("PlaceholderSignInDialog"));
    m_text->setWordWrap(true);

    AppEngineWidgets *engine = AppEngineWidgets::instance();
    const QList<LanguageItem *> items = engine->languageItems();
    for (const LanguageItem *item : items) {
        // The language code picks the icon from the resources and is kept as the row's data.
        m_languages->addItem(QIcon(QStringLiteral(":/lang/images/%1.svg").arg(item->locale())),
                             item->name(), item->locale());
    }
    // Set before the connection below, so that showing the current language does not write it back
    // to the engine.
    m_languages->setCurrentIndex(engine->currentLanguageIndex());
    // The engine receives the bare row number, so the rows must keep the order of languageItems().
    connect(m_languages, QOverload<int>::of(&QComboBox::currentIndexChanged), engine,
            &AppEngine::setCurrentLangIndex);
    connect(engine, &AppEngine::currentLangIndexChanged, this,
            &PlaceholderSignInDialog::retranslate);

    auto *buttons = new QDialogButtonBox(this);
    // Both buttons start without text; retranslate() names them.
    m_continue = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_continue->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(m_languageLabel, m_languages);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);

    // Needs the buttons to exist, as it writes through m_continue and m_close.
    retranslate();
    resize(420, 220);
}

PlaceholderSignInDialog::~PlaceholderSignInDialog() = default;

void PlaceholderSignInDialog::retranslate()
{
    setWindowTitle(ProductInfo::name());
    m_text->setText(tr("Signing in to the cloud service is not available yet. "
                       "Continue to open the main window."));
    m_languageLabel->setText(tr("Language:"));
    m_continue->setText(tr("Continue"));
    m_close->setText(tr("Close"));
}

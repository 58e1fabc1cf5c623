#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace TestSupport {

// One of the program's catalogues ("de", "ar", ...), installed for the
// lifetime of the object and removed again when it ends.
class CatalogueLanguage
{
public:
    explicit CatalogueLanguage(const QString &code)
    {
        m_installed = m_translator.load(QStringLiteral(":/lang/velmora_%1.qm").arg(code))
                      && QCoreApplication::installTranslator(&m_translator);
    }
    ~CatalogueLanguage()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    CatalogueLanguage(const CatalogueLanguage &) = delete;
    CatalogueLanguage &operator=(const CatalogueLanguage &) = delete;

    bool isInstalled() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace TestSupport

#pragma once

#include "document/datafile.h"
#include "reports/reportoptionitem.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class QPagedPaintDevice;

// The base of every printable report: an HTML template compiled into the
// program, filled with named values ("[%NAME%]"), cut by flags
// ("<!--ifdef[%FLAG%]-->" ... "<!--endif-->") and by the modules the user
// chose ("<!--module_id-->" ... "<!--module_id_end-->" between
// "<!--modules-->" and "<!--modulesend-->"), with the pictures its image tags
// name. The content goes to the document editor, or is printed, written as
// PDF or rendered to page images with the page options of the report's id.
//
// Named values are dynamic properties of the report object; they are
// substituted in the order their names were first set.
class Report : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DataFile *dataFile READ dataFile WRITE setDataFile NOTIFY dataFileChanged)
    Q_PROPERTY(DataFileList dataFileList READ dataFileList WRITE setDataFileList NOTIFY
                       dataFileListChanged)

public:
    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    // Reads ":/reports/reports/" + the name as translated in the context
    // "Report names" (a language variant of the template); a missing file
    // gives an empty template.
    void loadTemplate(const char *fileName);
    QString templateText() const { return m_template; }
    QString reportId() const { return m_reportId; }

    DataFile *dataFile() const { return m_dataFile; }
    void setDataFile(DataFile *file);
    DataFileList dataFileList() const { return m_dataFileList; }
    // The first document of a non-empty list becomes the current one.
    void setDataFileList(const DataFileList &list);

    // The modules the content keeps, in the order it shows them. With no
    // module chosen every module block stays where the template has it.
    void setModules(const QStringList &ids);
    QStringList modules() const { return m_modules; }
    bool hasModule(const QString &id) const { return m_modules.contains(id); }
    QList<ReportOptionItem> availableModules() const { return m_availableModules; }

    QMap<QUrl, QVariant> &imageResources() { return m_images; }

    Q_INVOKABLE void addImage(const QString &name, const QImage &img);
    Q_INVOKABLE void addPixmap(const QString &name, const QPixmap &pix);
    Q_INVOKABLE void addImageResources(const QMap<QUrl, QVariant> &reslist);
    Q_INVOKABLE void addImageFromFile(const QString &name, const QString &fileName);
    Q_INVOKABLE QVariant reportValue(const QString &name) const;
    Q_INVOKABLE void setReportValue(const QString &name, const QVariant &value);
    Q_INVOKABLE bool reportFlag(const QString &name) const;
    Q_INVOKABLE void setReportFlag(const QString &name, bool value);
    // Built once and kept until a new template, a new document or reset.
    Q_INVOKABLE QString content();
    // The report as a PDF document at the resolution (dots per inch).
    Q_INVOKABLE QByteArray saveToPDF(int resolution);
    // Writes that PDF into the file; false, and logged, when it cannot.
    Q_INVOKABLE bool saveToPDF(const QString &fileName, int resolution);
    // One image per page at the resolution, in page order.
    Q_INVOKABLE QVariantList saveToImages(int resolution);
    Q_INVOKABLE void reset();

    // Lays the report out on the device with the page options of its id.
    void print(QPagedPaintDevice *device);

signals:
    void dataFileChanged();
    void dataFileListChanged();

protected:
    // Sets the values of the report's documents; every override calls the
    // base first. Run by content() when a current document is set.
    virtual void fillValues();

    void setReportId(const QString &id) { m_reportId = id; }
    void setTemplateText(const QString &text) { m_template = text; }
    void setAvailableModules(const QList<ReportOptionItem> &items) { m_availableModules = items; }
    // For the values hook: keeps only these of the chosen modules. When it
    // drops every one of them, the module region is left empty.
    void narrowModules(const QStringList &ids);
    QString personName() const { return m_name; }
    QDate birthday() const { return m_birthday; }
    QDateTime creationTime() const { return m_created; }
    void setCreationTime(const QDateTime &time) { m_created = time; }

private:
    QString buildContent() const;

    DataFile *m_dataFile = nullptr;
    DataFileList m_dataFileList;
    bool m_built = false;
    QString m_name;
    QDate m_birthday;
    QDateTime m_created;
    QString m_template;
    QString m_content;
    QString m_reportId;
    QMap<QUrl, QVariant> m_images;
    QList<ReportOptionItem> m_availableModules;
    QStringList m_modules;
    // The values hook dropped every chosen module: the module region is empty.
    bool m_modulesEmptied = false;
};

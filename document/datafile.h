#pragma once

#include "document/experimenttypes.h"
#include "document/vdfdocument.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include "document/auraparams.h"
#include "document/calibrationparams.h"
#include "document/diagramparams.h"
#include "document/fingerparams.h"
#include "interpretation/analysisparams.h"
#include "interpretation/chakraparams.h"
#include "interpretation/enneagramparams.h"
#include "interpretation/lifestyleparams.h"
#include "interpretation/organsparams.h"

class BaseOutFile;
class DataFile;
class FingerParam;
class FingerProperty;
class HtmlTable;

// An ordered list of documents, not owning; the k-th document fills the k-th
// value column of a table export.
using DataFileList = QVector<DataFile *>;

// One experiment in memory: its header as observable properties, the tree of
// its ".vdf" file and one object of each parameter set. Loading decides the
// experiment type from the sections found and lets the sets of that type load
// their sections.
class DataFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qlonglong filesize READ filesize NOTIFY filesizeChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QDateTime modified READ modified WRITE setModified NOTIFY modifiedChanged)
    Q_PROPERTY(QDateTime created READ created WRITE setCreated NOTIFY createdChanged)
    Q_PROPERTY(int age READ age NOTIFY ageChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(int userSex READ userSex WRITE setUserSex NOTIFY userSexChanged)
    Q_PROPERTY(
            QDate userBirthday READ userBirthday WRITE setUserBirthday NOTIFY userBirthdayChanged)
    Q_PROPERTY(bool birthdayValid READ birthdayValid NOTIFY birthdayValidChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(ExperimentTypes::Type expType READ expType WRITE setExpType NOTIFY expTypeChanged)
    Q_PROPERTY(int expLength READ expLength WRITE setExpLength NOTIFY expLengthChanged)
    Q_PROPERTY(int expId READ expId WRITE setExpId NOTIFY expIdChanged)
    Q_PROPERTY(bool isOffline READ isOffline WRITE setIsOffline NOTIFY isOfflineChanged)
    Q_PROPERTY(QString offlineDataString READ offlineDataString WRITE setOfflineDataString NOTIFY
                       offlineDataStringChanged)

public:
    explicit DataFile(QObject *parent = nullptr);
    ~DataFile() override;

    Q_INVOKABLE DataFile *createInstance();
    Q_INVOKABLE bool load(const QString &filename);
    Q_INVOKABLE void reset();
    // The scan as a title reads it: "yyyy-MM-dd hh:mm - name" (local time,
    // the name as entered; the file-name form replaces what a file name cannot hold).
    QString displayTitle() const;
    // The text without what a file name cannot hold (on any system); a
    // time's colon is written "_".
    static QString fileNameSafe(const QString &text);
    Q_INVOKABLE QString defaultSaveFileName(const QString &extension = QString(),
                                            const QString &suffix = QString()) const;
    Q_INVOKABLE bool saveFile();
    Q_INVOKABLE AuraParams *auraParams(bool after = false) const;
    Q_INVOKABLE AnalysisParams *analysisParams(bool after = false) const;
    Q_INVOKABLE CalibrationParams *calibrationParams() const;
    Q_INVOKABLE ChakraParams *chakraParams(bool after = false) const;
    Q_INVOKABLE DiagramParams *diagramParams(bool after = false) const;
    Q_INVOKABLE FingerParams *fingerParams(bool after = false) const;
    Q_INVOKABLE OrgansParams *organsParams() const;
    Q_INVOKABLE LifestyleParams *lifestyleParams() const;
    Q_INVOKABLE EnneagramParams *enneagramParams() const;

    // One finger value over the fingers of the document: sector 0 the whole
    // image, s the sector s - 1 (0.0 for a sector the finger does not have).
    Q_INVOKABLE QVariantList getFingerStatValues(int sector, const QString &property) const;

    // Table exports into an opened output file; document k of the list fills
    // the k-th value column. The caller finishes the file.
    Q_INVOKABLE void exportSingleStressTest(const QSharedPointer<BaseOutFile> &out) const;
    Q_INVOKABLE void exportStressTest(QSharedPointer<BaseOutFile> out,
                                      const DataFileList &datalist) const;
    Q_INVOKABLE void exportFullScan(QSharedPointer<BaseOutFile> out, const DataFileList &datalist,
                                    bool parameters, bool lifestyle, bool chakras,
                                    const QString &chakrasName, bool centers, bool doshas,
                                    bool organs, bool fingers, bool yinYang, bool vertebrae,
                                    bool teeth, bool enneagram) const;
    Q_INVOKABLE void exportOneFinger(QSharedPointer<BaseOutFile> out, const DataFileList &datalist,
                                     const QVector<int> &sectors,
                                     const QStringList &parameters) const;

    // Parameter tables of the documents, for the exports and the reports. A
    // title goes into row 0 and moves the table one row down.
    static void parametersTable(const DataFileList &datalist, HtmlTable &table, bool title);
    static void lifestyleTable(const DataFileList &datalist, HtmlTable &table, bool title);
    static void chakrasTable(const DataFileList &datalist, HtmlTable &table, bool title,
                             const QString &titleText, bool centers);
    static void doshasTable(const DataFileList &datalist, HtmlTable &table, bool title);
    static void vertebraeTable(const DataFileList &datalist, HtmlTable &table, bool title);
    static void teethTable(const DataFileList &datalist, HtmlTable &table, bool title);
    static void enneagramTable(const DataFileList &datalist, HtmlTable &table, bool title);
    static void yinYangTable(const DataFileList &datalist, HtmlTable &table, bool title);
    static void organsTable(const DataFileList &datalist, HtmlTable &table, bool title);
    // sectors: the sector rows to keep (-1 the whole image), empty for all;
    // properties: the finger property names to include, empty for all.
    static void fingersTable(const DataFileList &datalist, HtmlTable &table, bool title,
                             const QVector<int> &sectors, const QStringList &properties);
    static void addFingerRows(const FingerParam *finger, const FingerProperty *property,
                              HtmlTable &table, int column, int &row, const QVector<int> &sectors,
                              const QString &name, bool names);
    static void addSystemRows(const OrgansParams *organs, int column, HtmlTable &table, int &row,
                              bool energy);

    // Paths below are relative to the root tag; empty parts are ignored.
    VDFNode *node(const QString &path) const;
    QString getString(const QString &path, const QString &key,
                      const QString &defaultValue = QString()) const;
    QDateTime getDateTime(const QString &path, const QString &key, bool utc) const;
    void setString(const QString &path, const QString &key, const QString &value);

    // The node above the root tag, and the tree itself.
    VDFNode *rootNode() const { return m_document.root(); }
    VDFDocument *document() { return &m_document; }
    const VDFDocument *document() const { return &m_document; }

    qlonglong filesize() const { return m_filesize; }
    QString fileName() const { return m_fileName; }
    QDateTime modified() const { return m_modified; }
    QDateTime created() const { return m_created; }
    // When the scan was made, as the experiment list shows it: for a
    // before/after document the start of its "before" half (the header's
    // creation time is that of the "after" half), otherwise the creation
    // time.
    QDateTime scanTime() const;
    int age() const;
    QString userName() const { return m_userName; }
    int userSex() const { return m_userSex; }
    QDate userBirthday() const { return m_userBirthday; }
    bool birthdayValid() const { return m_userBirthday.isValid(); }
    QString comments() const { return m_comments; }
    QString chipId() const { return m_chipId; }
    ExperimentTypes::Type expType() const { return m_expType; }
    int expLength() const { return m_expLength; }
    int expId() const { return m_expId; }
    bool isOffline() const { return m_isOffline; }
    QString offlineDataString() const { return m_offlineDataString; }
    QString rootName() const { return m_rootName; }

public slots:
    void setFileName(const QString &fileName);
    void setModified(const QDateTime &modified);
    void setCreated(const QDateTime &created);
    void setUserName(const QString &userName);
    void setUserSex(int userSex);
    void setUserBirthday(const QDate &userBirthday);
    void setComments(const QString &comments);
    void setChipId(const QString &chipId);
    void setExpType(ExperimentTypes::Type expType);
    void setExpLength(int expLength);
    void setExpId(int expId);
    void setIsOffline(bool isOffline);
    // Marks the document offline first, then stores the string.
    void setOfflineDataString(const QString &offlineDataString);

signals:
    void filesizeChanged();
    void fileNameChanged();
    void modifiedChanged();
    void createdChanged();
    void userNameChanged();
    void userSexChanged();
    void userBirthdayChanged();
    void commentsChanged();
    void chipIdChanged();
    void expTypeChanged();
    void expLengthChanged();
    void expIdChanged();
    void isOfflineChanged();
    void ageChanged();
    void birthdayValidChanged();
    void offlineDataStringChanged();

private:
    void setFilesize(qlonglong filesize);
    QString pathBelowRoot(const QString &path) const;
    void loadResultSections(const VDFNode *rootTag);

    qlonglong m_filesize = 0;
    QString m_fileName;
    QDateTime m_modified;
    QDateTime m_created;
    QString m_userName;
    int m_userSex = 0;
    QDate m_userBirthday;
    QString m_comments;
    QString m_chipId;
    ExperimentTypes::Type m_expType = ExperimentTypes::UNKNOWN_SCAN;
    int m_expLength = 0;
    int m_expId = -1;
    bool m_isOffline = false;
    QString m_rootName;
    VDFDocument m_document;
    QString m_offlineDataString;

    AuraParams *m_auraParams = nullptr;
    AuraParams *m_auraParamsAfter = nullptr;
    AnalysisParams *m_analysisParams = nullptr;
    AnalysisParams *m_analysisParamsAfter = nullptr;
    CalibrationParams *m_calibrationParams = nullptr;
    ChakraParams *m_chakraParams = nullptr;
    ChakraParams *m_chakraParamsAfter = nullptr;
    DiagramParams *m_diagramParams = nullptr;
    DiagramParams *m_diagramParamsAfter = nullptr;
    FingerParams *m_fingerParams = nullptr;
    FingerParams *m_fingerParamsAfter = nullptr;
    OrgansParams *m_organsParams = nullptr;
    LifestyleParams *m_lifestyleParams = nullptr;
    EnneagramParams *m_enneagramParams = nullptr;
};

Q_DECLARE_METATYPE(DataFileList)

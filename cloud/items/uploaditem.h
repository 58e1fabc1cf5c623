#pragma once

#include "cloud/items/baseitem.h"
#include "document/experimenttypes.h"

#include <QString>

// An offline experiment file waiting for upload, with the status of its
// upload and the error text of the last failed attempt.
class UploadItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(QString errorcode READ errorcode WRITE setErrorCode NOTIFY errorcodeChanged)
    Q_PROPERTY(bool isofflineedit READ isofflineedit WRITE setIsOfflineEdit NOTIFY
                       isofflineeditChanged)

public:
    enum Status { NOT_UPLOADED = 0, UPLOADED = 1, UPLOADING = 2, ERROR_UPLOAD = 3 };
    Q_ENUM(Status)

    explicit UploadItem(QObject *parent = nullptr);
    ~UploadItem() override;

    // Creation time and client name of the document.
    QString name() const { return m_name; }
    void setName(const QString &value);
    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type value);
    // Absolute path of the document file.
    QString path() const { return m_path; }
    void setPath(const QString &value);
    Status status() const { return m_status; }
    void setStatus(Status value);
    QString chipId() const { return m_chipId; }
    void setChipId(const QString &value);
    // The error text of the last failed upload.
    QString errorcode() const { return m_errorcode; }
    void setErrorCode(const QString &value);
    // Whether the finger images can be edited before upload.
    bool isofflineedit() const { return m_isofflineedit; }
    void setIsOfflineEdit(bool value);

signals:
    void nameChanged();
    void typeChanged();
    void pathChanged();
    void statusChanged();
    void chipIdChanged();
    void errorcodeChanged();
    void isofflineeditChanged();

private:
    QString m_name;
    ExperimentTypes::Type m_type = ExperimentTypes::UNKNOWN_SCAN;
    QString m_path;
    Status m_status = NOT_UPLOADED;
    QString m_chipId;
    QString m_errorcode;
    bool m_isofflineedit = false;
};

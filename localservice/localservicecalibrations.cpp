#include "localservice/localservice.h"

#include "device/devicetype.h"
#include "localservice/serviceparams.h"

using namespace ServiceParams;

// Calibrations of the devices, their registration and their counters.
void LocalService::registerCalibrationMethods()
{
    addMethod("cal_setCalibration", &LocalService::calibrationSet);
    addMethod("cal_calibrationParams", &LocalService::calibrationParams);
    addMethod("addDeviceToDatabase", &LocalService::deviceAdd);
    addMethod("dev_getDeviceInfo", &LocalService::deviceInfo);
}

// ---- calibration and devices -------------------------------------------------

LocalService::Reply LocalService::calibrationSet(const QString &login, const QJsonObject &params)
{
    Reply reply;
    const QString chipid = textParam(params, "chipid");
    if (chipid.isEmpty()) {
        reply.result = codeCannotDo;
        return reply;
    }
    // The calibration is the account's own: it replaces only what this
    // account set for the chip.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    WriteTransaction transaction(this);
    const bool ok
            = transaction.isOpen()
              && exec(QStringLiteral("INSERT OR REPLACE INTO calibrations(login, chipid, calvalue,"
                                     " multiplier, devicetype, testobjectarea, dt)"
                                     " VALUES(?, ?, ?, ?, ?, ?, ?)"),
                      {login, chipid, numberParam(params, "calvalue", 130.0),
                       numberParam(params, "multiplier", -1.0), textParam(params, "devicetype"),
                       numberParam(params, "testobjectarea", 11070.0), now})
              && noteDeviceCalibrated(login, chipid, now) && transaction.commit();
    reply.result = ok ? codeOk : codeCannotDo;
    return reply;
}

bool LocalService::noteDeviceCalibrated(const QString &login, const QString &chipid, qint64 when)
{
    return exec(QStringLiteral("INSERT OR IGNORE INTO devices(login, chipid, firststart)"
                               " VALUES(?, ?, ?)"),
                {login, chipid, when})
           && exec(QStringLiteral("UPDATE devices SET lastcalibration = ? WHERE login = ?"
                                  " AND chipid = ?"),
                   {when, login, chipid});
}

LocalService::Reply LocalService::calibrationParams(const QString &, const QJsonObject &)
{
    // The service keeps no calibration procedure values of its own: the
    // program's defaults apply.
    Reply reply;
    reply.result = codeObject(codeOk);
    return reply;
}

LocalService::Reply LocalService::deviceAdd(const QString &login, const QJsonObject &params)
{
    Reply reply;
    if (textParam(params, "hash") != m_deviceToken) {
        reply.result = codeDenied;
        return reply;
    }
    const QString chipid = textParam(params, "chipid");
    DeviceType type;
    type.fromName(textParam(params, "type").toStdString());
    if (chipid.isEmpty() || type.type() == DeviceType::UNKNOWN) {
        reply.result = 2;
        return reply;
    }
    // The account registers its device; another account's registration of
    // the same chip is that account's.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    WriteTransaction transaction(this);
    if (transaction.isOpen()
        && scalar(QStringLiteral("SELECT COUNT(*) FROM devices WHERE login = ? AND chipid = ?"
                                 " AND type <> ''"),
                  {login, chipid})
                           .toInt()
                   > 0) {
        reply.result = 1;
        return reply;
    }
    const bool ok
            = transaction.isOpen()
              && exec(QStringLiteral("INSERT OR IGNORE INTO devices(login, chipid, firststart)"
                                     " VALUES(?, ?, ?)"),
                      {login, chipid, now})
              && exec(QStringLiteral("UPDATE devices SET serial = ?, type = ? WHERE login = ?"
                                     " AND chipid = ?"),
                      {textParam(params, "serial"), textParam(params, "type"), login, chipid})
              && transaction.commit();
    reply.result = ok ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::deviceInfo(const QString &login, const QJsonObject &params)
{
    Reply reply;
    const QList<QVariantMap> found = rows(
            QStringLiteral("SELECT firststart, laststart, lastcalibration, expcount, scancount"
                           " FROM devices WHERE login = ? AND chipid = ?"),
            {login, textParam(params, "chipid")});
    if (found.isEmpty()) {
        reply.result = codeObject(codeCannotDo);
        return reply;
    }
    const QVariantMap &row = found.first();
    QJsonObject info;
    for (const char *key : {"firststart", "laststart", "lastcalibration", "expcount", "scancount"})
        info.insert(QLatin1String(key), row.value(QLatin1String(key)).toInt());
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("deviceinfo"), info);
    reply.result = result;
    return reply;
}

ExperimentBuilder::Calibration LocalService::calibrationOf(const QString &login,
                                                           const QString &chipid) const
{
    ExperimentBuilder::Calibration calibration;
    const QList<QVariantMap> found
            = rows(QStringLiteral("SELECT calvalue, multiplier, devicetype, testobjectarea"
                                  " FROM calibrations WHERE login = ? AND chipid = ?"),
                   {login, chipid});
    if (found.isEmpty())
        return calibration;
    const QVariantMap &row = found.first();
    calibration.calValue = row.value(QStringLiteral("calvalue")).toDouble();
    calibration.multiplier = row.value(QStringLiteral("multiplier")).toDouble();
    calibration.deviceType = row.value(QStringLiteral("devicetype")).toString();
    calibration.testObjectArea = row.value(QStringLiteral("testobjectarea")).toDouble();
    return calibration;
}

bool LocalService::countScan(const QString &login, const QString &chipid, qint64 now)
{
    if (chipid.isEmpty())
        return true;
    return exec(QStringLiteral("INSERT OR IGNORE INTO devices(login, chipid, firststart)"
                               " VALUES(?, ?, ?)"),
                {login, chipid, now})
           && exec(QStringLiteral("UPDATE devices SET laststart = ?, scancount = scancount + 1"
                                  " WHERE login = ? AND chipid = ?"),
                   {now, login, chipid});
}

bool LocalService::countExperiment(const QString &login, const QString &chipid)
{
    return chipid.isEmpty()
           || exec(QStringLiteral("UPDATE devices SET expcount = expcount + 1 WHERE login = ?"
                                  " AND chipid = ?"),
                   {login, chipid});
}

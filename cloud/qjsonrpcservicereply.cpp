/*
 * Ends a reply by setting its flag before emitting, so slots already see isFinished() true.
 */
#include "cloud/qjsonrpcservicereply.h"

QJsonRpcServiceReply::QJsonRpcServiceReply(QObject *parent)
    : QObject(parent)
{
}

QJsonRpcServiceReply::~QJsonRpcServiceReply() = default;

void QJsonRpcServiceReply::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    emit finished();
}

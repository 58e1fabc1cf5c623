/*
 * Supplies the translated captions and the change-checked setters of a dosha record. A setter that
 * receives the value already held returns without a signal; otherwise it stores first and then
 * emits, so a slot reading the property gets the new value.
 */
#include "interpretation/doshainfo.h"

#include <QtGlobal>

DoshaInfo::DoshaInfo(QObject *parent)
    : QObject(parent)
{}

// The captions are looked up in the DoshaInfo translation context. DoshaInformation repeats most
// of these source strings for its HTML, so rewording one here means rewording it there and in the
// translation files.
QString DoshaInfo::nameDescription() const
{
    return tr("Name");
}

QString DoshaInfo::associationDescription() const
{
    return tr("Associated with the elements");
}

QString DoshaInfo::governsDescription() const
{
    return tr("Governs");
}

QString DoshaInfo::organsDescription() const
{
    return tr("Connected with the following organs");
}

QString DoshaInfo::imbalanceDescription() const
{
    return tr("Characteristics of imbalance may include");
}

QString DoshaInfo::balanceDescription() const
{
    return tr("To balance, Ayurveda recommends");
}

QString DoshaInfo::energyDescription() const
{
    return tr("Energy deviation");
}

QString DoshaInfo::deviationDescription() const
{
    return tr("Deviation");
}

void DoshaInfo::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void DoshaInfo::setAssociation(const QString &association)
{
    if (m_association == association)
        return;
    m_association = association;
    emit associationChanged();
}

void DoshaInfo::setGoverns(const QString &governs)
{
    if (m_governs == governs)
        return;
    m_governs = governs;
    emit governsChanged();
}

void DoshaInfo::setOrgans(const QString &organs)
{
    if (m_organs == organs)
        return;
    m_organs = organs;
    emit organsChanged();
}

void DoshaInfo::setImbalance(const QString &imbalance)
{
    if (m_imbalance == imbalance)
        return;
    m_imbalance = imbalance;
    emit imbalanceChanged();
}

void DoshaInfo::setBalance(const QString &balance)
{
    if (m_balance == balance)
        return;
    m_balance = balance;
    emit balanceChanged();
}

// The comparison is relative: 100.0 and 100.0 + 1e-11 count as equal and nothing is stored, while
// a held 0.0 equals only zero.
void DoshaInfo::setEnergy(double energy)
{
    if (qFuzzyCompare(m_energy, energy))
        return;
    m_energy = energy;
    emit energyChanged();
}

void DoshaInfo::setDeviation(double deviation)
{
    if (qFuzzyCompare(m_deviation, deviation))
        return;
    m_deviation = deviation;
    emit deviationChanged();
}

/*
 * Only hands the parent to QObject; derived writers supply the format.
 */
#include "widgets/baseoutfile.h"

BaseOutFile::BaseOutFile(QObject *parent)
    : QObject(parent)
{}

/*
 * Defines the virtual destructor through which items are deleted as VDFItem pointers.
 */
#include "document/vdfitem.h"

VDFItem::~VDFItem() = default;

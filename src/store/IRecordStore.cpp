/*
 * Defines the record store's virtual destructor out of line, in one place.
 */
#include "store/IRecordStore.h"

IRecordStore::~IRecordStore() = default;

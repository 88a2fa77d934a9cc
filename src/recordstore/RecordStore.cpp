#include "store/IRecordStore.h"

extern "C" __attribute__((visibility("default"))) IRecordStore* TenvoraCreateRecordStore(const char*) {
    return nullptr;
}

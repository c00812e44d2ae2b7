// Data blocks that an array takes over.
#include "host/zq/zqDataBlock.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

void* zqMallocBlock(std::size_t bytes) {
    void* p = std::malloc(bytes ? bytes : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* zqReallocBlock(void* block, std::size_t bytes) {
    void* p = std::realloc(block, bytes ? bytes : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void zqFreeBlock(void* block) {
    std::free(block);
}

zqArray* zqCreateNumericMatrixOverBlock(zqIndex m, zqIndex n, zqClassID classId, void* block) {
    // An empty matrix first: it checks the class and sets up the record as every creator does.
    zqArray* a = nullptr;
    try {
        a = zqCreateNumericMatrix(0, 0, classId, zqREAL);
    } catch (...) {
        zqFreeBlock(block);
        throw;
    }
    a->dims = {m, n};
    const std::size_t bytes = m * n * zqGetElementSize(a);
    if (bytes == 0) {
        zqFreeBlock(block);
        return a;
    }
    // Arrays free their data with std::free, which is what these blocks come from.
    void* trimmed = std::realloc(block, bytes);
    a->storage->data = trimmed ? trimmed : block;
    a->storage->dataBytes = bytes;
    return a;
}

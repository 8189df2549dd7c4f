/*
 * Checks that the four network buffers are separate, span BufferLength bytes and keep the same
 * address on later calls.
 */
#include "net/NetworkBuffer.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvane {
namespace {

TEST(NetworkBuffer, FourWholeBuffersAllocatedOnce) {
    uint8_t* const buffers[] = {NetworkBuffer::SendBuffer(), NetworkBuffer::SendBufferBack(),
                                NetworkBuffer::RecvBuffer(), NetworkBuffer::RecvBufferBack()};
    // A set drops equal pointers, so a size of 4 means that no two buffers are the same.
    EXPECT_EQ(std::set<uint8_t*>(std::begin(buffers), std::end(buffers)).size(), 4u);
    for (uint8_t* b : buffers) {
        ASSERT_NE(b, nullptr);
        b[0] = 1;
        b[NetworkBuffer::BufferLength - 1] = 2;  // the sanitizer checks the extent
    }
    EXPECT_EQ(NetworkBuffer::SendBuffer(), buffers[0]);
    EXPECT_EQ(NetworkBuffer::RecvBufferBack(), buffers[3]);
    EXPECT_EQ(NetworkBuffer::BufferLength, 65535);
    NetworkBuffer::GetInt()[3] = 1;
}

}  // namespace
}  // namespace tolvane

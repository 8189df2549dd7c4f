#include "messages/MessageRegistry.h"

#include "messages/LoginRequests.h"
#include "messages/PaymentRequests.h"

namespace tolvane {

void RegisterAllMessages() {
    RegisterLoginRequests();
    RegisterPaymentRequests();
}

}  // namespace tolvane

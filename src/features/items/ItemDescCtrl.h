#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"

namespace tolvane {

// One titled row of the common item tips: a title label and a text label
// that starts just right of the title.
class ItemDescCtrl : public platform::Component {
public:
    // Adds the row component to obj and binds its two direct children
    // "Label_Title" and "Label_Desc".
    static ItemDescCtrl& Attach(platform::GameObject& obj);

    void InitData(const std::string& strTitle, const std::string& strDesc);

    std::shared_ptr<platform::GameObject> GetLabel_TitleObject() const { return m_Label_Title.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_DescObject() const { return m_Label_Desc.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_Label_Title;
    std::weak_ptr<platform::GameObject> m_Label_Desc;
};

}  // namespace tolvane

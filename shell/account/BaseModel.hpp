#pragma once

#include "platform/object/Log.hpp"
#include "platform/object/Tracked.hpp"
#include "shell/account/BaseModelEvent.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

namespace bg {

/// Event codes of the package itself, sent by no model yet.
enum class BaseModelEventType { RefreshCamMgrBounds = 1000 };

/// Base of the account package's models: one instance per model, and observers told of changes in the order they
/// registered. An observer that is a scene object's component is held by a checked handle and dropped once its
/// object is gone; any other observer must unregister before it goes.
template <class T>
class BaseModel {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    /// A null observer, or one already registered, is ignored.
    void RegisterDataUpdate(BaseModelEvent* view) {
        if (!view || IsRegistered(view)) return;
        Tracked* life = dynamic_cast<Tracked*>(view);
        m_DataUpdateViews.push_back({view, Ref<Tracked>(life), life != nullptr});
    }
    void UnRegisterDataUpdate(BaseModelEvent* view) {
        std::erase_if(m_DataUpdateViews, [&](const View& entry) { return entry.view == view; });
    }
    bool IsRegistered(const BaseModelEvent* view) const {
        return std::any_of(m_DataUpdateViews.begin(), m_DataUpdateViews.end(),
                           [&](const View& entry) { return entry.view == view && entry.Exists(); });
    }

    void DataUpdate(int code) {
        Notify([code](BaseModelEvent& view) { view.UpdateData(code); }, code);
    }
    void DataUpdate(int code, const std::vector<std::string>& value) {
        Notify([&](BaseModelEvent& view) { view.UpdateData(code, value); }, code);
    }
    template <class E>
    requires std::is_enum_v<E>
    void DataUpdate(E code) { DataUpdate(static_cast<int>(code)); }
    template <class E>
    requires std::is_enum_v<E>
    void DataUpdate(E code, const std::vector<std::string>& value) { DataUpdate(static_cast<int>(code), value); }

private:
    struct View {
        BaseModelEvent* view;
        Ref<Tracked> life;
        bool tracked;
        bool Exists() const { return !tracked || life; }
    };

    template <class Call>
    void Notify(Call&& call, int code) {
        std::erase_if(m_DataUpdateViews, [](const View& entry) { return !entry.Exists(); });
        // A copy: an observer may register or unregister others while it is told.
        const std::vector<View> views = m_DataUpdateViews;
        for (const View& entry : views) {
            if (!entry.Exists() || !IsRegistered(entry.view)) continue;
            try {
                call(*entry.view);
            } catch (const std::exception& failure) {
                Log::Error("model: an observer failed on event ", code, ": ", failure.what());
            }
        }
    }

    std::vector<View> m_DataUpdateViews;
};

} // namespace bg

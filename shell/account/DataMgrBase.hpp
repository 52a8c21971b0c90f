#pragma once

#include "shell/account/IData.hpp"
#include "shell/account/IDataSerializer.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace bg {

/// A serialisable store: the store itself and the path it was made for.
class DataMgrBase : public IDataSerializer {
public:
    explicit DataMgrBase(std::string path) : filePath(std::move(path)) {}

    const std::string& FilePath() const { return filePath; }
    IData& DataModel() const { return *dataModel; }

    bool LoadFromJson(std::string_view) override { return true; }
    std::string SaveData2Json() override { return {}; }

protected:
    std::string filePath;
    std::unique_ptr<IData> dataModel;
};

} // namespace bg

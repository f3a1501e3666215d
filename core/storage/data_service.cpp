/*
 * Maps record keys to JSON files in the data folder and logs what a load finds. A load hands the
 * parsed file to the caller's `read`, which fills the record; if no file is found, `read` is not
 * called and the record keeps its defaults.
 */
#include "core/storage/data_service.h"

#include <fmt/format.h>

#include "core/container/logger_service.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"

namespace brim {
namespace {

std::string FileOf(std::string_view key) { return fmt::format("{}.json", key); }

}  // namespace

bool DataService::Save(const IData& data) {
  return DataFolder::Instance().Write(FileOf(data.GetDataKey()), data.ToJson().Dump());
}

bool DataService::HasData(std::string_view key) const { return DataFolder::Instance().Exists(FileOf(key)); }

void DataService::Clear() {
  DataFolder::Instance().Clear();
  LoggerService::Instance()->PrintLog("The saved data has been successfully deleted.");
}

void DataService::Load(std::string_view key, std::string_view type_name,
                       const std::function<void(const JsonReader&)>& read) {
  const LoggerService& logger = *LoggerService::Instance();
  const bool found = DataFolder::Instance().ReadJson(FileOf(key), [&](const JsonReader& json) {
    // Read first, so that a record whose reading throws is not logged as found.
    read(json);
    logger.PrintLog(fmt::format("Data Found. Type : {0} JSON Data : {1}", type_name, json.Dump()));
  });
  if (!found) logger.PrintLog(fmt::format("Data Not Found. Type : {0}", type_name));
}

}  // namespace brim

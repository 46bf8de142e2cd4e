/*
 * Collects the localisation table in memory and saves it once as a single resource. Start empties
 * the table and runs the import, during which ProceedDataFile turns a row into one entry appended
 * to tableData. Saving comes last and only after ImportTable reports success, so a failed import
 * leaves the resource unwritten by this code.
 */
#include "tools/import/read_cvs_locale.h"

#include "core/tables/io_json_stores.h"
#include "engine/core/log.h"

namespace lastwall::importer {

void ReadCVSLocale::Start() {
    // Without this, a second Start on the same object would append its rows after those of the
    // first run.
    tableData.localeTable.clear();
    if (!ImportTable("ReadCVSLocale", "localeData.tsv", 3, 20)) return;
    engine::Log::Debug("ReadCVSLocale11");
    IOJsonLocale::Instance->SaveData2File(tableData, 0, "");
    // A clean import's closing line: the rows read, for a look in a debug log.
    engine::Log::Debug(
        "Все в порядке если есть только это сообщение в ошибках. Просто Внимание - ограничение на "
        "чтение строк=",
        countReadString_AfterKeys);
    engine::Log::Debug("ReadCVSLocale22");
}

void ReadCVSLocale::ProceedDataFile(const TableRow& d_v) {
    countReadString_AfterKeys = GetIntVar("countRows", d_v);
    if (countReadString_AfterKeys != 0) {
        engine::Log::Debug("countReadString_AfterKeys=", countReadString_AfterKeys);
    } else {
        // A count of 0 is logged as an error, but the row is still added to the table below.
        engine::Log::Error("countReadString_AfterKeys=", "0",
                           " - Внимание, ячейка пустая - Отсуствтует число строк");
    }
    LocaleData::LocaleInfo entry;
    entry.key_name = GetStrVar("key_name", d_v);
    entry.en_us = GetStrVar("EN", d_v);
    entry.ru = GetStrVar("RU", d_v);
    entry.fil = GetStrVar("FIL", d_v);
    entry.indonesian = GetStrVar("INDONESIAN", d_v);
    entry.pt_brazil = GetStrVar("PT_BRAZIL", d_v);
    entry.fr = GetStrVar("FR", d_v);
    entry.qaz = GetStrVar("QAZ", d_v);
    entry.es = GetStrVar("ES", d_v);
    entry.de = GetStrVar("DE", d_v);
    entry.it = GetStrVar("IT", d_v);
    // Column names do not always match the field: POL fills pl here, and TUR fills tr.
    entry.pl = GetStrVar("POL", d_v);
    entry.nl = GetStrVar("NL", d_v);
    entry.tr = GetStrVar("TUR", d_v);
    entry.ja = GetStrVar("JA", d_v);
    entry.ko = GetStrVar("KO", d_v);
    entry.zh = GetStrVar("ZH", d_v);
    tableData.localeTable.push_back(std::move(entry));
    engine::Log::Debug("tableData.localeTable.Count = ", tableData.localeTable.size());
}

}  // namespace lastwall::importer

/*
 * Edits a small test record through widgets and moves it to and from storage. Load and Save copy
 * between the object's fields and a TestObject1Data, while Start builds one row widget per list
 * entry and fills the texts. Load leaves the widgets alone, so it has to run before Start for the
 * loaded values to show. Rows are added and removed at the end of the list, which keeps the index
 * held by each remaining row valid.
 */
#include "game/puttingbench/TestObject1Script.h"

#include "engine/ui/Layout.h"
#include "game/persistence/SaveLoad.h"

namespace game {

void TestObject1Script::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    // A load that yields no record falls back to the defaults. With three rows listed and one
    // loaded, the result is the loaded row and two fresh ones.
    TestObject1Data data = SaveLoad<TestObject1Data>::Load(folder, file).value_or(TestObject1Data{});
    // Rows the object already lists beyond the loaded ones are kept as fresh rows.
    while (data.myStructsz.size() < myStructsz.size()) data.myStructsz.emplace_back();
    count = data.count;
    str = data.str;
    myStructsz = data.myStructsz;
    floatie = data.floatie;
    DesiGner = data.DesiGner;
}

void TestObject1Script::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    // The values are matched to fields by position, so their order must follow the declaration of
    // TestObject1Data.
    SaveLoad<TestObject1Data>::Save(TestObject1Data{count, DesiGner, str, myStructsz, floatie}, folder, file);
}

void TestObject1Script::PrintCurrentSaveData() { engine::Debug::Log(PRINT_TEXT); }

void TestObject1Script::AddRow(int index) {
    engine::GameObject* row = MyStructUIPrefab.empty() ? nullptr : engine::Templates::Instantiate(MyStructUIPrefab, MyStructContentParent.get());
    auto* holder = row ? row->GetComponent<MyStructDataHolder>() : nullptr;
    if (!holder) {
        engine::Debug::LogError("The row template " + MyStructUIPrefab + " has no row widget");
        return;
    }
    // The index is not checked here, so the entry must be in myStructsz before its row is added.
    const StructyStruct& s = myStructsz[static_cast<size_t>(index)];
    // The row reports edits with the index it was given, and the callback holds a plain pointer to
    // this object, so it must not be called after the object is gone.
    holder->SetData(s.TestInt1, s.TestBool1, index, [this](int amount, bool toggle, int i) { UpdateStructData(amount, toggle, i); });
    StructDataUI.emplace_back(holder);
}

void TestObject1Script::Start() {
    for (int i = 0; i < static_cast<int>(myStructsz.size()); ++i) AddRow(i);
    if (StructScroll) StructScroll->SetHorizontalNormalizedPosition(SCROLL_START);
    if (StructScollRect) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(StructScollRect.get());
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(StructScollRect.get());
    }
    if (CountUI) CountUI->SetText(std::to_string(count));
    if (strUI) strUI->SetText(str);
}

void TestObject1Script::UpdateStructData(int amount, bool toggle, int index) {
    // A row that reports after its entry was removed carries an index past the end, and its edit
    // is dropped.
    if (index < 0 || static_cast<size_t>(index) >= myStructsz.size()) return;
    myStructsz[static_cast<size_t>(index)].TestInt1 = amount;
    myStructsz[static_cast<size_t>(index)].TestBool1 = toggle;
}

void TestObject1Script::AddStructContainer() {
    myStructsz.emplace_back();
    AddRow(static_cast<int>(myStructsz.size()) - 1);
}

void TestObject1Script::RemoveStructContainer() {
    if (myStructsz.empty()) return;
    myStructsz.pop_back();
    if (!StructDataUI.empty()) {
        if (StructDataUI.back()) engine::Object::Destroy(StructDataUI.back()->gameObject());
        StructDataUI.pop_back();
    }
}

void TestObject1Script::SetString(const std::string& temp) {
    str = temp;
    if (strUI) strUI->SetText(str);
}

void TestObject1Script::SetInteger(int amount) {
    // The amount is a step, not a new value: with count at 100, 5 gives 105 and -5 gives 95.
    count += amount;
    if (CountUI) CountUI->SetText(std::to_string(count));
}

}  // namespace game

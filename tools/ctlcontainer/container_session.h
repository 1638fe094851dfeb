#pragma once
// One hosted control and the script commands that drive it. Each command
// prints one line (events print a line each as they fire).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "com/stream.h"
#include "com/typelib.h"
#include "ole/embedding.h"
#include "ole/in_place.h"
#include "ole/property_page.h"
#include "user/display.h"
#include "user/win_types.h"
#include "user/window.h"

class EventSink;
struct IConnectionPoint;

class ContainerSession {
 public:
  using Output = std::function<void(const std::string& line)>;
  // display null: a headless desktop (scripts).
  explicit ContainerSession(Output out, std::unique_ptr<Display> display = nullptr);
  ~ContainerSession();

  // Runs one script line; false for a line not understood (an unknown
  // command, bad arguments, no control or page to act on). Every failure
  // prints an error line; none ends the session.
  bool Run(const std::string& line);
  // How many files the script asked for (save, paint, metafile) were not
  // written: each was reported as an error line and its old file kept.
  int FilesNotWritten() const { return filesNotWritten_; }
  // The Properties verb and the about box, for the interactive window.
  void PropertiesVerb();
  void AboutBox();
  // Whether a window is the container's own form or lies inside it (not in a
  // dialog the control opened).
  bool IsOwnWindow(HWND hwnd) const { return hwnd == form_ || IsChild(form_, hwnd); }

 private:
  bool RunCommand(const std::string& line);
  void Create(const std::string& classText, const std::vector<uint8_t>* stream);
  void Release();
  void Put(const std::string& name, const std::string& value);
  void Get(const std::string& name);
  // Puts the picture loaded from a BMP or icon file into a picture property.
  void PutPicture(const std::string& name, const std::string& file);
  void Call(const std::string& name, const std::vector<std::string>& args);
  void Save(const std::string& file);
  void Paint(const std::string& file);
  void Metafile(int32_t width, int32_t height, const std::string& file);
  void Size(int32_t width, int32_t height);
  // width_ and height_ from the control's extent.
  void TakeExtent();
  void Click(int32_t x, int32_t y);
  void Drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Key(uint32_t vk);
  void Modified();
  void Page(int32_t index);
  void Field(int32_t id, const std::string& text);
  void Apply();
  void Help(int32_t id);
  bool HasPage();
  void PrintError(HRESULT hr, const EXCEPINFO* info, const std::string& text = {});
  void PrintEvent(DISPID id, std::span<Variant> args);
  bool Hosting();
  bool IsColour(const std::string& name) const;
  POINT Screen(int32_t x, int32_t y) const;

  // Counts a file command as not written unless it reaches Written().
  class FileCommand {
   public:
    explicit FileCommand(int& notWritten) : notWritten_(notWritten) {}
    ~FileCommand() { notWritten_ += written_ ? 0 : 1; }
    void Written() { written_ = true; }

   private:
    int& notWritten_;
    bool written_ = false;
  };

  Output out_;
  int filesNotWritten_ = 0;
  ComPtr<IDispatch> control_;
  ComPtr<IOleObject> object_;
  ComPtr<IPersistStreamInit> persist_;
  ComPtr<ITypeLib> library_;
  const InterfaceDesc* dispatchDesc_ = nullptr;
  const InterfaceDesc* eventsDesc_ = nullptr;
  ComPtr<EventSink> sink_;
  ComPtr<IConnectionPoint> point_;
  uint32_t cookie_ = 0;
  ComPtr<IPropertyPage> page_;
  HWND form_;
  HWND window_;
  int32_t width_ = 100;
  int32_t height_ = 50;
};

/*
 * Copies a port's drawing settings into a record and writes them back later, and separately guards
 * a clip region for the length of a scope. The record and the guard keep a bare pointer, so the
 * port has to outlive them.
 */
#include "graphics/port/GraphicsState.h"

void CaptureGraphicsState(GraphicsPort* port, GraphicsStateRecord* record) {
  if (!port || !record) return;
  record->port = port;
  record->foreColor = port->ForeColor();
  record->opacity = port->Opacity();
  record->textFont = port->TextFont();
  record->textSize = port->TextSize();
  record->textUnit = port->TextUnit();
  record->styleBits = port->StyleBits();
  record->penWidth = port->PenWidth();
  record->penHeight = port->PenHeight();
  record->originX = port->OriginX();
  record->originY = port->OriginY();
  record->valid = true;
}

void ApplyGraphicsState(GraphicsStateRecord* record) {
  if (!record || !record->port || !record->valid) return;
  GraphicsPort* port = record->port;
  port->SetForeColor(record->foreColor);
  port->SetOrigin(record->originX, record->originY);
  port->AlignPattern();
  port->SetPenSize(record->penWidth, record->penHeight);
  port->SetTextFont(record->textFont);
  port->SetTextSize(record->textSize);
  port->SetTextUnit(record->textUnit);
  port->SetStyleBits(record->styleBits);
  port->SetOpacity(record->opacity);
  // One capture serves one apply: a second call returns at the check above until the record is
  // captured again.
  record->valid = false;
}

SaveClipRegion::SaveClipRegion(GraphicsPort* port) : port_(port) {
  if (!port_ || !port_->HasClipRegion()) return;
  // CombineRgn needs an existing region as its destination. Without a clip saved_ stays null, and
  // the destructor hands that null back.
  saved_ = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(saved_, port_->GetClipRegion(), nullptr, RGN_COPY);
}

SaveClipRegion::~SaveClipRegion() {
  if (port_) port_->SetClipRegion(saved_);
  if (saved_) DeleteObject(saved_);
}

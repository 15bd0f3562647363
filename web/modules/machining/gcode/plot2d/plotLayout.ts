// Where the 460 × 280 view box sits on the plot's canvas: the canvas spans the box's width and up
// to 310 px of its height, and the view box is fitted inside and centred, as an SVG viewport with
// preserveAspectRatio "xMidYMid meet" would place it. Drawing outside the view box stays visible.
import { plotViewBox } from './plotScale';

export const maxPlotHeightPx = 310;

export interface PlotLayout {
  /** Canvas size, CSS px. */
  width: number;
  height: number;
  /** CSS px per view-box unit. */
  unit: number;
  /** Where the view box's origin lies on the canvas, CSS px. */
  offsetX: number;
  offsetY: number;
}

export function plotLayout(boxWidth: number, boxHeight: number): PlotLayout {
  const width = Math.max(0, Math.floor(boxWidth));
  const height = Math.max(0, Math.floor(Math.min(boxHeight, maxPlotHeightPx)));
  const unit = Math.min(width / plotViewBox.width, height / plotViewBox.height);
  return {
    width,
    height,
    unit,
    offsetX: (width - plotViewBox.width * unit) / 2,
    offsetY: (height - plotViewBox.height * unit) / 2,
  };
}

/** The canvas in view-box units, widened by `margin` units on every side: what a stroke can reach. */
export function visibleRect(layout: PlotLayout, margin: number): ClipRect {
  if (layout.unit <= 0) return { left: 0, top: 0, right: 0, bottom: 0 };
  return {
    left: -layout.offsetX / layout.unit - margin,
    top: -layout.offsetY / layout.unit - margin,
    right: (layout.width - layout.offsetX) / layout.unit + margin,
    bottom: (layout.height - layout.offsetY) / layout.unit + margin,
  };
}

export interface ClipRect {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

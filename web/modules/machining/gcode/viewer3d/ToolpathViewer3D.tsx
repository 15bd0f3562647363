import { useEffect, useRef, useState, type MouseEvent } from 'react';
import { dragOrbit, presetOrbit, wheelOrbit, type ViewPreset } from './orbitCamera';
import type { PathSource } from './pathLines';
import { ToolpathScene } from './toolpathScene';
import { ViewerLegend } from './ViewerLegend';
import { ViewPresetBar } from './ViewPresetBar';

interface Props {
  /** The analysis's toolpath columns as the engine's typed arrays; null without an analysis. */
  toolpath: PathSource | null;
  palette: readonly string[];
  currentPos: readonly number[];
  currentSegmentIdx: number;
}

/** The 3D scene with orbit camera, or a Turkish notice when the web view has no WebGL. */
export function ToolpathViewer3D({ toolpath, palette, currentPos, currentSegmentIdx }: Props) {
  const viewerRef = useRef<HTMLDivElement>(null);
  const canvasHostRef = useRef<HTMLDivElement>(null);
  const sceneRef = useRef<ToolpathScene | null>(null);
  const dragRef = useRef<{ x: number; y: number } | null>(null);
  const [webglMissing, setWebglMissing] = useState(false);

  useEffect(() => {
    const host = canvasHostRef.current!;
    try {
      sceneRef.current = new ToolpathScene(host);
    } catch {
      host.replaceChildren();
      setWebglMissing(true);
      return;
    }
    return () => {
      sceneRef.current?.dispose();
      sceneRef.current = null;
    };
  }, []);

  useEffect(() => {
    sceneRef.current?.setPath(toolpath, palette);
  }, [toolpath, palette]);

  const [x, y, z] = currentPos;
  useEffect(() => {
    sceneRef.current?.setProgress(currentSegmentIdx, [x, y, z]);
  }, [toolpath, currentSegmentIdx, x, y, z]);

  // React's wheel listener is passive; zooming must not also scroll the card.
  useEffect(() => {
    const viewer = viewerRef.current!;
    const onWheel = (event: WheelEvent) => {
      const scene = sceneRef.current;
      if (!scene) return;
      event.preventDefault();
      scene.setOrbit(wheelOrbit(scene.orbit, event.deltaY), true);
    };
    viewer.addEventListener('wheel', onWheel, { passive: false });
    return () => viewer.removeEventListener('wheel', onWheel);
  }, []);

  const setDragging = (point: { x: number; y: number } | null) => {
    dragRef.current = point;
    viewerRef.current!.style.cursor = point ? 'grabbing' : 'grab';
  };
  const onMouseMove = (event: MouseEvent) => {
    const scene = sceneRef.current;
    const last = dragRef.current;
    if (!scene || !last) return;
    scene.setOrbit(dragOrbit(scene.orbit, event.clientX - last.x, event.clientY - last.y), true);
    dragRef.current = { x: event.clientX, y: event.clientY };
  };
  const onPreset = (preset: ViewPreset) => {
    const scene = sceneRef.current;
    if (scene) scene.setOrbit(presetOrbit(scene.orbit, preset));
  };

  if (webglMissing) {
    return (
      <div
        role="alert"
        className="absolute inset-0 flex items-center justify-center text-center px-8 text-xs text-text-secondary"
      >
        3D görünüm açılamadı: bu sistemde WebGL kullanılamıyor. Takım yolunu 2D görünümde inceleyebilirsiniz.
      </div>
    );
  }
  return (
    <div
      ref={viewerRef}
      className="absolute inset-0 cursor-grab"
      onMouseDown={(event) => setDragging({ x: event.clientX, y: event.clientY })}
      onMouseMove={onMouseMove}
      onMouseUp={() => setDragging(null)}
      onMouseLeave={() => setDragging(null)}
    >
      <div ref={canvasHostRef} data-testid="toolpath-canvas-host" className="absolute inset-0" />
      <ViewPresetBar onPreset={onPreset} />
      <ViewerLegend />
    </div>
  );
}

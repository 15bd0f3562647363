export type ModuleKey =
  | 'HOME'
  | 'SPC'
  | 'LIMITS'
  | 'SURFACE'
  | 'MACHINING'
  | 'GCODE'
  | 'THREAD'
  | 'COST'
  | 'REPORTS'
  | 'ARCHIVE'
  | 'FEEDBACK';

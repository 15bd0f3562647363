export type { IconProps } from './IconBase';
export {
  HomeIcon,
  BarChartIcon,
  RulerIcon,
  LayersIcon,
  CogIcon,
  TerminalIcon,
  LightningIcon,
  WalletIcon,
  FileCheckIcon,
  FolderIcon,
  MessageIcon,
} from './navigationIcons';
export {
  TrendingUpIcon,
  ArrowRightIcon,
  ShieldIcon,
  CrosshairIcon,
  CheckIcon,
  CloseIcon,
  AlertCircleIcon,
  InfoIcon,
  ZapIcon,
} from './statusIcons';
export {
  EditIcon,
  UserIcon,
  DownloadIcon,
  UploadIcon,
  TrashIcon,
  PlayIcon,
  PauseIcon,
  RotateCcwIcon,
  CopyIcon,
  MailIcon,
} from './actionIcons';
export { LeafIcon, ClockIcon, BoxIcon, PaletteIcon, VolumeOnIcon, VolumeOffIcon } from './objectIcons';
